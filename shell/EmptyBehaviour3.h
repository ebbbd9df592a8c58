#pragma once
// Placed in scenes; has no behaviour of its own.
#include "platform/core/Registry.h"

class EmptyBehaviour3 : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<EmptyBehaviour3>& t);
  void Start() override {}
};
