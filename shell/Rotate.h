#pragma once
// Spins its object in its own space by per-axis rates, as one rotation per frame.
#include "platform/core/Registry.h"

class Rotate : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<Rotate>& t);

  int speed = 0;
  int xRotation = 0;
  int yRotation = 0;
  int zRotation = 0;

  void Update() override;
};
