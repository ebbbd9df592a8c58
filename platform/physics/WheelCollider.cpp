#include "platform/physics/WheelCollider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsImpl.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace eng {

using namespace physics_detail;

namespace {

constexpr float kTwoPi = 6.28318531f;
constexpr float kRollingResistance = 0.01f;  // of the wheel load
constexpr float kSpinDamping = 0.25f;         // per second, of a wheel in the air
// Once the ground is closer to the mount than the radius, the mount is pushed out at this rate per
// unit of depth, at most kBumpSpeed.
constexpr float kBumpRate = 5.f;
constexpr float kBumpSpeed = 2.f;
// Part of a wheel's sliding taken out per step: all of it at once sets the wheels fighting each other.
constexpr float kRelax = 0.5f;

// Grip of a tyre against how fast it slides (m/s): full up to the extremum, falling to the asymptote.
float SideGrip(float slip) {
  constexpr float exSlip = 0.2f, exValue = 1.f, asSlip = 0.5f, asValue = 0.75f;
  slip = std::abs(slip);
  if (slip <= exSlip) return exValue;
  if (slip >= asSlip) return asValue;
  return exValue + (asValue - exValue) * (slip - exSlip) / (asSlip - exSlip);
}
constexpr float kForwardGrip = 1.f;

// Mass the body shows to a push along dir at rel (from its centre of mass).
float EffectiveMass(const btRigidBody* body, const btVector3& rel, const btVector3& dir) {
  const btVector3 rn = rel.cross(dir);
  const float k = body->getInvMass() + rn.dot(body->getInvInertiaTensorWorld() * rn);
  return k > 1e-9f ? 1.f / k : 0.f;
}

}  // namespace

bool WheelCollider::GetGroundHit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::Mount(Quaternion& rotation, Vector3& point) const {
  const Transform::ReadPass pass;
  rotation = transform()->rotation();
  point = transform()->TransformPoint(center);
}

void WheelCollider::GetWorldPose(Vector3& position, Quaternion& rotation) const {
  Quaternion r;
  Vector3 mount;
  Mount(r, mount);
  const Vector3 up = glm::normalize(r * Vector3(0, 1, 0));
  position = mount - up * extension_;
  rotation = r * math::AngleAxis(steerAngle, Vector3(0, 1, 0)) * math::AngleAxis(spinAngle_, Vector3(1, 0, 0));
}

void WheelCollider::Probe(PhysicsWorld& world) {
  grounded_ = false;
  load_ = 0.f;
  const float travel = std::max(suspensionDistance, 0.f);
  const float r = std::max(radius, 0.f);
  Rigidbody* rb = attachedRigidbody();
  BodyRec* b = rb ? rb->rec_ : nullptr;
  if (!b || !b->inWorld) {
    extension_ = travel;
    return;
  }
  PhysicsWorld::Ray ray;
  Quaternion turn;
  Mount(turn, ray.origin);
  const Vector3 up = glm::normalize(turn * Vector3(0, 1, 0));
  ray.direction = -up;
  ray.maxDistance = travel + r;
  ray.layerMask = Physics::CollisionMask(gameObject()->layer);
  ray.hitTriggers = false;
  ray.ignoreBody = b;
  RaycastHit h;
  if (!world.impl().CastNearest(ray, &h) || !(ray.maxDistance > 0.f)) {
    extension_ = travel;
    return;
  }
  const float ext = std::clamp(h.distance - r, 0.f, travel);
  extension_ = ext;
  grounded_ = true;

  const float rest = travel * (1.f - math::Clamp01(targetPosition));
  // The damper is added with the body's current velocity in ApplyForces.
  load_ = spring * (rest - ext);
  bump_ = std::max(r - h.distance, 0.f);

  hit_ = WheelHit{};
  hit_.point = h.point;
  hit_.normal = h.normal;
  hit_.force = load_;
  hit_.collider = h.collider;
  ++b->groundedWheels;
}

void WheelCollider::ApplyForces(float dt) {
  const float r = std::max(radius, 1e-3f);
  const float inertia = std::max(0.5f * mass * r * r, 1e-4f);
  Rigidbody* rb = attachedRigidbody();
  BodyRec* b = rb ? rb->rec_ : nullptr;
  btRigidBody* body = b && b->inWorld ? b->body.get() : nullptr;

  if (!grounded_ || !body) {
    // Free spin: the motor speeds the wheel up, the brake and the bearings slow it down.
    omega_ += motorTorque / inertia * dt;
    const float brakeDelta = std::max(brakeTorque, 0.f) / inertia * dt;
    omega_ = std::abs(omega_) <= brakeDelta ? 0.f : omega_ - std::copysign(brakeDelta, omega_);
    omega_ /= 1.f + kSpinDamping * dt;
  } else {
    Quaternion turn;
    Vector3 mount;
    Mount(turn, mount);
    const Vector3 up = glm::normalize(turn * Vector3(0, 1, 0));
    const Vector3 forward = turn * Vector3(0, 0, 1);
    const Vector3 n = hit_.normal;
    const Vector3 heading = math::AngleAxis(steerAngle, up) * forward;
    Vector3 fwd = heading - n * glm::dot(heading, n);
    if (glm::dot(fwd, fwd) < 1e-8f) fwd = forward;
    fwd = glm::normalize(fwd);
    const Vector3 side = glm::normalize(glm::cross(n, fwd));
    hit_.forwardDir = fwd;
    hit_.sidewaysDir = side;

    // Tyre forces act at the hub, which keeps tall vehicles from rolling over in turns.
    const Vector3 hub = mount - up * extension_;
    const btVector3 com = body->getCenterOfMassPosition();
    const btVector3 rel = ToBt(hub) - com;
    Rigidbody* ground = hit_.collider ? hit_.collider->attachedRigidbody() : nullptr;
    if (ground == rb) ground = nullptr;
    Vector3 v = FromBt(body->getLinearVelocity() + body->getAngularVelocity().cross(rel));
    if (ground) v -= ground->GetPointVelocity(hit_.point);
    const float vx = glm::dot(v, fwd), vy = glm::dot(v, side);
    const float share = static_cast<float>(std::max(b->groundedWheels, 1));

    const float vUp = glm::dot(v, up);
    // The damper works on the velocity of now: one measured from the last two rays lags a step
    // and feeds the shake it should calm.
    load_ = std::max(load_ - damper * vUp, 0.f);
    hit_.force = load_;
    if (bump_ > 0.f && !b->kinematic) {
      // Bottomed out: take the mount up out of the ground without throwing the body.
      const float wanted = std::min(bump_ * kBumpRate, kBumpSpeed);
      if (vUp < wanted) load_ += (wanted - vUp) * EffectiveMass(body, rel, ToBt(up)) / dt / share;
      hit_.force = load_;
    }

    float grip = 1.f;
    if (groundFriction) grip = std::max(0.f, groundFriction(*this, hit_));
    const float limitX = kForwardGrip * std::max(forwardStiffness, 0.f) * grip * load_;
    const float limitY = SideGrip(vy) * std::max(sidewaysStiffness, 0.f) * grip * load_;

    // Forces that would stop the sliding of this wheel within the step, shared among the wheels
    // on the ground so that together they do not overshoot.
    const float stopX = -kRelax * vx * EffectiveMass(body, rel, ToBt(fwd)) / dt / share;
    const float stopY = -kRelax * vy * EffectiveMass(body, rel, ToBt(side)) / dt / share;
    const float soft = groundResistance ? std::max(0.f, groundResistance(*this, hit_)) : 0.f;
    const float hold = std::max(brakeTorque, 0.f) / r + (kRollingResistance + soft) * load_;
    const float drive = motorTorque / r;
    float fx = drive + std::clamp(stopX, -hold, hold);
    float fy = stopY;
    const float wanted = fx;
    // Friction ellipse: the tyre gives at most its grip in any mix of the two directions.
    if (limitX > 0.f && limitY > 0.f) {
      const float e = std::sqrt((fx / limitX) * (fx / limitX) + (fy / limitY) * (fy / limitY));
      if (e > 1.f) {
        fx /= e;
        fy /= e;
      }
    } else {
      fx = fy = 0.f;
    }

    const bool sleeping = !body->isActive();
    if (!b->kinematic && (!sleeping || motorTorque != 0.f)) {
      const Vector3 f = up * load_ + fwd * fx + side * fy;
      body->applyForce(ToBt(f), rel);
      body->activate();
      if (ground && !ground->isKinematic) ground->AddForceAtPosition(-f, hit_.point);
    }

    // A tyre pushed past its grip spins up against what the ground takes; one that grips rolls.
    const float roll = vx / r;
    if (std::abs(wanted) > std::abs(fx) + 1e-3f && drive != 0.f) {
      omega_ = drive > 0.f ? std::max(omega_, roll) : std::min(omega_, roll);
      omega_ += (motorTorque - fx * r) / inertia * dt;
    } else {
      omega_ = roll;
    }
    hit_.forwardSlip = omega_ * r - vx;
    hit_.sidewaysSlip = vy;
  }
  rpm_ = omega_ * 60.f / kTwoPi;
  spinAngle_ = std::fmod(spinAngle_ + omega_ * dt * math::Rad2Deg, 360.f);
}

void WheelCollider::OnEnable() {
  extension_ = std::max(suspensionDistance, 0.f);
  PhysicsWorld::Get().Add(this);
}

void WheelCollider::OnDisable() {
  grounded_ = false;
  if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

WheelCollider::~WheelCollider() {
  if (registered_)
    if (PhysicsWorld* w = PhysicsWorld::Existing()) w->Remove(this);
}

void WheelCollider::Describe(TypeInfo<WheelCollider>& t) {
  t.base<Collider>()
      .field("radius", &WheelCollider::radius)
      .field("mass", &WheelCollider::mass)
      .field("suspensionDistance", &WheelCollider::suspensionDistance)
      .field("spring", &WheelCollider::spring)
      .field("damper", &WheelCollider::damper)
      .field("targetPosition", &WheelCollider::targetPosition)
      .field("forwardStiffness", &WheelCollider::forwardStiffness)
      .field("sidewaysStiffness", &WheelCollider::sidewaysStiffness)
      .field("motorTorque", &WheelCollider::motorTorque)
      .field("brakeTorque", &WheelCollider::brakeTorque)
      .field("steerAngle", &WheelCollider::steerAngle);
}

}  // namespace eng
