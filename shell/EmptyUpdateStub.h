#pragma once
// Placed in scenes; has no behaviour of its own.
#include "platform/core/Registry.h"

class EmptyUpdateStub : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<EmptyUpdateStub>& t);
  void Update() override {}
};
