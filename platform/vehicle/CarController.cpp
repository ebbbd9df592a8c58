/*
 * Turns keys and mobile controls into motor, brake and steering for the player's car. Update
 * samples the controls into the public input fields, FixedUpdate turns those fields into one Drive
 * call per physics step, and LateUpdate places the wheel meshes. Because the fields are the only
 * link between the two, a step uses whatever the last Update left there. Both ask DriveGate first;
 * while it blocks, the inputs keep their values but are not applied.
 */
#include "platform/vehicle/CarController.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/DriveGate.h"
#include "platform/vehicle/MobileControls.h"

namespace eng {

namespace {
constexpr float kKmh = 3.6f;
constexpr float kMoving = 0.5f;  // m/s: slower than this counts as standing for brake and reverse
}  // namespace

// Resolves the wheels again when the cached set is incomplete or an assigned wheel differs from
// the cached one. An empty slot in wheels does not count as a change, so a wheel that Resolve
// found for it stays.
const WheelSet& CarController::Wheels() {
  bool stale = !set_.complete();
  for (size_t i = 0; i < 4 && !stale; ++i) stale = wheels[i].get() && wheels[i].get() != set_.wheel[i].get();
  if (stale) set_ = WheelSet::Resolve(*this, wheels, wheelMeshes);
  return set_;
}

float CarController::speed() const {
  // Also works before Start has cached the body; being const, it does not store the one it finds.
  Rigidbody* rb = body_.get();
  if (!rb) rb = GetComponent<Rigidbody>();
  return rb ? glm::dot(rb->velocity(), transform()->forward()) * kKmh : 0.f;
}

void CarController::Start() {
  body_ = GetComponent<Rigidbody>();
  Wheels();
}

void CarController::Update() {
  if (DriveGate::PlayerBlocked()) return;
  // Looks on the first frame and then every 30th while there are no controls, to spare a search
  // each frame.
  if (!controls_ && --controlsSearch_ <= 0) {
    controls_ = MobileControls::Active();
    controlsSearch_ = 30;
  }
  const MobileControls* mc = controls_.get();
  // Disabled controls are ignored for this frame but stay cached, so they count again once
  // enabled.
  if (mc && !mc->isActiveAndEnabled()) mc = nullptr;
  const float v = Input::GetAxis("Vertical");
  // The stronger source wins; they do not add up. The zero keeps the pedals apart: an axis of -0.7
  // gives throttle 0 and brake 0.7.
  throttleInput = std::max({v, 0.f, mc ? mc->throttle() : 0.f});
  brakeInput = std::max({-v, 0.f, mc ? mc->brake() : 0.f});
  steerInput = math::Clamp(Input::GetAxis("Horizontal") + (mc ? mc->steer() : 0.f), -1.f, 1.f);
  handbrakeInput = Input::GetKey(KeyCode::Space) || (mc && mc->handbrake() > 0.f) ? 1.f : 0.f;
  // Full while held, then a linear fade: with a fade time of 1.5 s, half is left 0.75 s after
  // release. A fade time of zero ends it at once and avoids the division.
  if (Input::GetKey(KeyCode::LeftShift) || (mc && mc->boost()))
    boostInput = 1.f;
  else
    boostInput = boostFadeTime > 0.f ? std::max(0.f, boostInput - Time::deltaTime / boostFadeTime) : 0.f;
}

void CarController::FixedUpdate() {
  const WheelSet& ws = Wheels();
  if (DriveGate::PlayerBlocked()) {
    // Let go of the wheels once, then leave the car alone.
    if (!released_) ws.Release();
    released_ = true;
    return;
  }
  // Cleared so that the next block releases the wheels again.
  released_ = false;
  Rigidbody* rb = body_.get();
  if (!rb) body_ = rb = GetComponent<Rigidbody>();
  const float forward = rb ? glm::dot(rb->velocity(), transform()->forward()) : 0.f;
  const float kmh = forward * kKmh;

  // Share of top speed, which narrows the steering: with 30 and 12 degrees and a maxSpeed of 120,
  // full lock at 60 km/h is 21 degrees. A maxSpeed of zero takes the narrow angle instead of
  // dividing by it.
  const float fast = maxSpeed > 0.f ? math::Clamp01(std::abs(kmh) / maxSpeed) : 1.f;
  const float steer = steerInput * math::Lerp(maxSteerAngle, highSpeedSteerAngle, fast);
  float motor = 0.f, brake = 0.f;
  if (throttleInput > 0.f) {
    if (forward < -kMoving) brake = throttleInput * brakeTorque;  // rolling back: stop first
    else if (kmh < maxSpeed) motor = throttleInput * motorTorque;
  }
  if (brakeInput > 0.f) {
    // Above 0.5 m/s the pedal brakes; below that it reverses, but only with the throttle released,
    // so holding both pedals at a standstill still drives forward.
    if (forward > kMoving) brake = std::max(brake, brakeInput * brakeTorque);
    else if (throttleInput <= 0.f && -kmh < reverseSpeed) motor = -brakeInput * motorTorque;
  }
  if (throttleInput <= 0.f && brakeInput <= 0.f) brake = engineBrakeTorque;
  ws.Drive(motor, brake, steer, handbrakeInput * handbrakeTorque);
  // Applied whatever the speed, so boost can carry the car past maxSpeed, where the motor stops
  // pulling.
  if (rb && boostInput > 0.f)
    rb->AddForce(transform()->forward() * (boostAcceleration * boostInput), ForceMode::Acceleration);
}

void CarController::LateUpdate() { Wheels().PlaceMeshes(); }

void CarController::OnDisable() {
  Wheels().Release();
  // Without this, a car enabled again could act on old pedal values before its next Update.
  throttleInput = brakeInput = steerInput = handbrakeInput = boostInput = 0.f;
}

void CarController::Describe(TypeInfo<CarController>& t) {
  t.field("wheels", &CarController::wheels)
      .field("wheelMeshes", &CarController::wheelMeshes)
      .field("maxSpeed", &CarController::maxSpeed)
      .field("reverseSpeed", &CarController::reverseSpeed)
      .field("motorTorque", &CarController::motorTorque)
      .field("brakeTorque", &CarController::brakeTorque)
      .field("handbrakeTorque", &CarController::handbrakeTorque)
      .field("engineBrakeTorque", &CarController::engineBrakeTorque)
      .field("maxSteerAngle", &CarController::maxSteerAngle)
      .field("highSpeedSteerAngle", &CarController::highSpeedSteerAngle)
      .field("boostAcceleration", &CarController::boostAcceleration)
      .field("boostFadeTime", &CarController::boostFadeTime)
      .field("throttleInput", &CarController::throttleInput)
      .field("brakeInput", &CarController::brakeInput)
      .field("steerInput", &CarController::steerInput)
      .field("handbrakeInput", &CarController::handbrakeInput)
      .field("boostInput", &CarController::boostInput);
}


}  // namespace eng
