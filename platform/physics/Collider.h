#pragma once
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

class Rigidbody;
template <class T>
class TypeInfo;
class PhysicsWorld;
namespace physics_detail {
struct ColliderRec;
struct Impl;
}  // namespace physics_detail

// What a collider puts into the physics world, in its own (unscaled) space.
struct ColliderShape {
  enum class Kind { None, Box, Sphere, Capsule };
  Kind kind = Kind::None;
  Vector3 size{0.f};  // box: full size; sphere: x radius; capsule: x radius, y height, z axis (0 x, 1 y, 2 z)
  bool operator==(const ColliderShape&) const = default;
};

// Base of the colliders. A collider belongs to the nearest rigid body at or above its object
// (moving with it), or is static. Triggers report overlaps and do not push.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vector3 center{0.f};  // in the object's local space

  // The rigid body this collider moves with, if any.
  Rigidbody* attachedRigidbody() const;
  virtual ColliderShape Shape() const = 0;

  void OnEnable() override;
  void OnDisable() override;
  ~Collider() override;

  static void Describe(TypeInfo<Collider>& t);

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Impl;
  physics_detail::ColliderRec* rec_ = nullptr;
  // The last answer of attachedRigidbody, good while no body joined or left the world and no
  // object changed parent since: every wheel asks several times a step.
  mutable const Rigidbody* cachedBody_ = nullptr;
  mutable uint64_t cachedBodies_ = 0, cachedHierarchy_ = 0;
  static inline uint64_t bodiesVersion_ = 1;
  static bool Attached(const Rigidbody* rb);
};

}  // namespace eng
