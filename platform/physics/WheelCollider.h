#pragma once
#include <functional>

#include "platform/core/Object.h"
#include "platform/physics/Collider.h"

namespace eng {

namespace physics_detail {
struct Impl;
}

// Where a wheel touches the ground in the last physics step.
struct WheelHit {
  Vector3 point{0.f};
  Vector3 normal{0.f};
  Vector3 forwardDir{0.f};
  Vector3 sidewaysDir{0.f};
  float force = 0.f;         // suspension force, newtons
  float forwardSlip = 0.f;   // wheel surface speed minus ground speed along forwardDir, m/s
  float sidewaysSlip = 0.f;  // ground speed along sidewaysDir, m/s
  Ptr<Collider> collider;
};

// A wheel of a rigid body: a ray along the object's down axis holds the body on a spring, and tyre
// forces at the contact drive, brake and steer it. Its object's forward axis is the rolling direction.
class WheelCollider : public Collider {
 public:
  float radius = 0.5f;
  float mass = 20.f;  // sets the wheel's own spin inertia
  float suspensionDistance = 0.3f;
  // Suspension spring: target 0 is fully extended, 1 fully compressed.
  float spring = 35000.f;
  float damper = 4500.f;
  float targetPosition = 0.5f;
  // Grip scale of each direction (1: the standard tyre).
  float forwardStiffness = 1.f;
  float sidewaysStiffness = 1.f;

  float motorTorque = 0.f;  // newton-metres, positive drives forward
  float brakeTorque = 0.f;  // newton-metres, >= 0
  float steerAngle = 0.f;   // degrees about the object's up axis, positive to the right

  // Read back after each step.
  float rpm() const { return rpm_; }
  bool isGrounded() const { return grounded_; }
  bool GetGroundHit(WheelHit& hit) const;
  // Pose of the wheel's centre and its rotation (steer and spin included), for the wheel mesh.
  void GetWorldPose(Vector3& position, Quaternion& rotation) const;

  // Grip factor of the ground under a wheel (1 keeps the tyre as set). The game installs one that
  // looks at the terrain.
  static inline std::function<float(const WheelCollider&, const WheelHit&)> groundFriction;
  // Rolling resistance of soft ground under a wheel, as a share of the wheel's load, on top of the
  // tyre's own (0 on a hard road). The same game hook looks at the terrain.
  static inline std::function<float(const WheelCollider&, const WheelHit&)> groundResistance;

  ColliderShape Shape() const override { return {}; }
  void OnEnable() override;
  void OnDisable() override;
  ~WheelCollider() override;

  static void Describe(TypeInfo<WheelCollider>& t);

 private:
  friend class PhysicsWorld;
  friend struct physics_detail::Impl;
  // Suspension ray and spring; then tyre forces, once every wheel has probed.
  void Probe(PhysicsWorld& world);
  void ApplyForces(float dt);
  // The wheel's world rotation and its mount point (center in world space), from one check of the chain.
  void Mount(Quaternion& rotation, Vector3& point) const;

  bool registered_ = false;
  float load_ = 0.f;  // suspension force of this step
  float bump_ = 0.f;  // how far the ground reaches inside the radius
  bool grounded_ = false;
  float rpm_ = 0.f;
  float omega_ = 0.f;       // spin, radians per second
  float spinAngle_ = 0.f;   // degrees, for the pose
  float extension_ = 0.f;   // suspension length below the mount, 0..suspensionDistance
  WheelHit hit_;
};

}  // namespace eng
