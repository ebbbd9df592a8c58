#pragma once
#include "platform/physics/Collider.h"

namespace eng {

// A capsule along one local axis; height includes both end caps.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.f;
  int direction = 1;  // 0 x, 1 y, 2 z
  ColliderShape Shape() const override {
    return {ColliderShape::Kind::Capsule, Vector3(radius, height, static_cast<float>(direction))};
  }
  static void Describe(TypeInfo<CapsuleCollider>& t);
};

}  // namespace eng
