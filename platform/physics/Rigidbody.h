#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

template <class T>
class TypeInfo;
class PhysicsWorld;
namespace physics_detail {
struct BodyRec;
struct Impl;
}  // namespace physics_detail

enum class ForceMode {
  Force = 0,           // newtons, over the step
  Impulse = 1,         // newton-seconds, at once
  VelocityChange = 2,  // at once, whatever the mass
  Acceleration = 5,    // over the step, whatever the mass
};

enum class RigidbodyInterpolation { None = 0, Interpolate = 1, Extrapolate = 2 };

// A simulated body. Its colliders are those at or below its object that no nearer body claims.
// Each physics step: v <- (v + a*dt) / (1 + drag*dt), the same law for angular drag.
class Rigidbody : public Component {
 public:
  float mass = 1.f;
  float drag = 0.f;
  float angularDrag = 0.05f;
  bool useGravity = true;
  // Moved by its transform (or MovePosition), not by forces; pushes dynamic bodies.
  bool isKinematic = false;
  // Shows poses blended between the last two steps, for smooth drawing.
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;

  Vector3 velocity() const;
  void SetVelocity(const Vector3& v);
  Vector3 angularVelocity() const;  // radians per second, world axes
  void SetAngularVelocity(const Vector3& w);
  // Local to the body's object (unscaled). Derived from the colliders until set.
  Vector3 centerOfMass() const;
  void SetCenterOfMass(const Vector3& local);
  void ResetCenterOfMass();
  Vector3 worldCenterOfMass() const;
  Vector3 GetPointVelocity(const Vector3& worldPoint) const;

  void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
  void AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode = ForceMode::Force);
  void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
  void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // The pose the body takes at the next step (kinematic bodies travel there, pushing others).
  void MovePosition(const Vector3& worldPosition);
  void MoveRotation(const Quaternion& worldRotation);

  void OnEnable() override;
  void OnDisable() override;
  ~Rigidbody() override;

  static void Describe(TypeInfo<Rigidbody>& t);

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Impl;
  friend class Collider;
  friend class WheelCollider;
  physics_detail::BodyRec* rec_ = nullptr;
  // Kept while the body is out of the world.
  Vector3 velocity_{0.f}, angularVelocity_{0.f};
  Vector3 centerOfMass_{0.f};
  bool centerOfMassSet_ = false;
};

}  // namespace eng
