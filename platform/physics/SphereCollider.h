/*
 * A ball-shaped collider that hands its current radius to the physics code as a shape.
 */
#pragma once
#include "platform/physics/Collider.h"

namespace eng {

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;
  // The radius goes in x.
  ColliderShape Shape() const override { return {ColliderShape::Kind::Sphere, Vector3(radius, 0.f, 0.f)}; }
  static void Describe(TypeInfo<SphereCollider>& t);
};

}  // namespace eng
