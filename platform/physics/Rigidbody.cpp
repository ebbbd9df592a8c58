/*
 * Drives one Bullet body through velocity, force, sleep and pose calls, and keeps its velocities
 * while it is out of the world. Calls that touch the live body go through Simulated, which gives
 * null until the body is in the world; velocities then fall back to the stored fields, while
 * forces and torques are dropped. Poses asked for by MovePosition and MoveRotation wait in the
 * body's record, and a changed centre of mass makes the world rebuild that record.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"

namespace eng {

using namespace physics_detail;

namespace {

btRigidBody* Simulated(BodyRec* rec) { return rec && rec->inWorld ? rec->body.get() : nullptr; }

// World inertia tensor times w (the inverse tensor may be singular on a locked axis).
btVector3 InertiaTimes(const btRigidBody* body, const btVector3& w) {
  const btMatrix3x3& R = body->getWorldTransform().getBasis();
  const btVector3 inv = body->getInvInertiaDiagLocal();
  btVector3 local = w * R;  // R^T w
  // Dividing by the inverse inertia multiplies by the inertia. With inverses (0.5, 0, 0.25), a
  // local (1, 3, 2) becomes (2, 0, 8): the locked axis gives zero instead of a division by zero.
  for (int i = 0; i < 3; ++i) local[i] = inv[i] > 0.f ? local[i] / inv[i] : 0.f;
  return R * local;
}

}  // namespace

Vector3 Rigidbody::velocity() const {
  if (btRigidBody* b = Simulated(rec_)) return FromBt(b->getLinearVelocity());
  return velocity_;
}

void Rigidbody::SetVelocity(const Vector3& v) {
  if (btRigidBody* b = Simulated(rec_)) {
    b->setLinearVelocity(ToBt(v));
    // Bullet does not wake a sleeping body for a new velocity, so a non-zero one does it here;
    // zero leaves a sleeper asleep.
    if (v != Vector3(0.f)) b->activate(true);
  } else {
    velocity_ = v;
  }
}

Vector3 Rigidbody::angularVelocity() const {
  if (btRigidBody* b = Simulated(rec_)) return FromBt(b->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
  if (btRigidBody* b = Simulated(rec_)) {
    b->setAngularVelocity(ToBt(w));
    if (w != Vector3(0.f)) b->activate(true);
  } else {
    angularVelocity_ = w;
  }
}

Vector3 Rigidbody::centerOfMass() const {
  // A centre set by hand wins over the one in the record; with neither, the object's origin
  // serves.
  if (centerOfMassSet_) return centerOfMass_;
  return rec_ ? rec_->com : Vector3(0.f);
}

void Rigidbody::SetCenterOfMass(const Vector3& local) {
  centerOfMass_ = local;
  centerOfMassSet_ = true;
  if (rec_) PhysicsWorld::Get().impl().Rebuild(rec_);
}

void Rigidbody::ResetCenterOfMass() {
  centerOfMassSet_ = false;
  if (rec_) PhysicsWorld::Get().impl().Rebuild(rec_);
}

Vector3 Rigidbody::worldCenterOfMass() const {
  // Only rotation and position apply, so the object's scale does not move the centre.
  return transform()->position() + transform()->rotation() * centerOfMass();
}

Vector3 Rigidbody::GetPointVelocity(const Vector3& p) const {
  // Adds the spin's share: turning at (0, 2, 0), a point 3 along x from the centre gains (0, 0,
  // -6).
  return velocity() + glm::cross(angularVelocity(), p - worldCenterOfMass());
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
  btRigidBody* b = Simulated(rec_);
  if (!b || rec_->kinematic) return;
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyCentralForce(f); break;
    // Dividing by the inverse mass multiplies by the mass, which Bullet's own division then
    // cancels.
    case ForceMode::Acceleration: b->applyCentralForce(f / b->getInvMass()); break;
    case ForceMode::Impulse: b->applyCentralImpulse(f); break;
    case ForceMode::VelocityChange: b->setLinearVelocity(b->getLinearVelocity() + f); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
  AddForce(transform()->rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& worldPoint, ForceMode mode) {
  btRigidBody* b = Simulated(rec_);
  if (!b || rec_->kinematic) return;
  // The arm starts at Bullet's centre of mass, so a force whose line passes through it gives no
  // turn.
  const btVector3 rel = ToBt(worldPoint) - b->getCenterOfMassPosition();
  const btVector3 f = ToBt(force);
  switch (mode) {
    case ForceMode::Force: b->applyForce(f, rel); break;
    case ForceMode::Acceleration: b->applyForce(f / b->getInvMass(), rel); break;
    case ForceMode::Impulse: b->applyImpulse(f, rel); break;
    // With mass 2, a change of 3 becomes an impulse of 6, and the centre gains 3.
    case ForceMode::VelocityChange: b->applyImpulse(f / b->getInvMass(), rel); break;
  }
  b->activate(true);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
  btRigidBody* b = Simulated(rec_);
  if (!b || rec_->kinematic) return;
  const btVector3 t = ToBt(torque);
  switch (mode) {
    case ForceMode::Force: b->applyTorque(t); break;
    // Scaling by the inertia cancels Bullet's inverse inertia, so t acts as an angular
    // acceleration; a locked axis gets none.
    case ForceMode::Acceleration: b->applyTorque(InertiaTimes(b, t)); break;
    case ForceMode::Impulse: b->applyTorqueImpulse(t); break;
    case ForceMode::VelocityChange: b->setAngularVelocity(b->getAngularVelocity() + t); break;
  }
  b->activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
  AddTorque(transform()->rotation() * torque, mode);
}

void Rigidbody::Sleep() {
  btRigidBody* b = Simulated(rec_);
  if (!b || rec_->kinematic) return;
  // Both speeds are cleared so that the body does not resume its old motion when woken.
  b->setLinearVelocity(btVector3(0, 0, 0));
  b->setAngularVelocity(btVector3(0, 0, 0));
  b->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
  if (btRigidBody* b = Simulated(rec_)) b->activate(true);
}

bool Rigidbody::IsSleeping() const {
  btRigidBody* b = Simulated(rec_);
  // A body out of the world counts as not sleeping.
  return b && !b->isActive();
}

void Rigidbody::MovePosition(const Vector3& p) {
  if (!rec_) {
    transform()->SetPosition(p);
    return;
  }
  // Held in the record for the step; a second call before then replaces the first.
  rec_->hasMovePosition = true;
  rec_->movePosition = p;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
  if (!rec_) {
    transform()->SetRotation(q);
    return;
  }
  rec_->hasMoveRotation = true;
  rec_->moveRotation = q;
}

void Rigidbody::OnEnable() { PhysicsWorld::Get().Add(this); }

void Rigidbody::OnDisable() {
  // The world may already be gone during teardown, hence Existing and the null test.
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

Rigidbody::~Rigidbody() {
  // Covers a body destroyed while it still holds a record, so that it leaves the world first.
  if (rec_)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

void Rigidbody::Describe(TypeInfo<Rigidbody>& t) {
  t.field("mass", &Rigidbody::mass)
      .field("drag", &Rigidbody::drag)
      .field("angularDrag", &Rigidbody::angularDrag)
      .field("useGravity", &Rigidbody::useGravity)
      .field("isKinematic", &Rigidbody::isKinematic)
      .enumeration<RigidbodyInterpolation>("RigidbodyInterpolation", {
          {"None", RigidbodyInterpolation::None}, {"Interpolate", RigidbodyInterpolation::Interpolate},
          {"Extrapolate", RigidbodyInterpolation::Extrapolate}})
      .field("interpolation", &Rigidbody::interpolation);
}


}  // namespace eng
