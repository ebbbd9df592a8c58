#pragma once
// Puts the remembered steering control type back when the race scene starts.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class ControlTypeRestorer : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<ControlTypeRestorer>& t);
  void Start() override;
};
