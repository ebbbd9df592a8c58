/*
 * A box whose full, unscaled edge lengths reach the physics world through Shape.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace eng {

class BoxCollider : public Collider {
 public:
  Vector3 size{1.f};
  ColliderShape Shape() const override { return {ColliderShape::Kind::Box, size}; }
  static void Describe(TypeInfo<BoxCollider>& t);
};

}  // namespace eng
