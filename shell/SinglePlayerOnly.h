#pragma once
// Marks an object that exists only in single-player races: hidden on its first frame otherwise.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class SinglePlayerOnly : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SinglePlayerOnly>& t);

  void Start() override;
};
