#pragma once
// Spins its object about the chosen local axes, one axis after another.
#include "platform/core/Registry.h"

class AxisRotator : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<AxisRotator>& t);

  bool xRotate = false;
  bool YRotate = false;
  bool ZRotate = false;
  float Rodatespeed = 0.f;

  void Update() override;
};
