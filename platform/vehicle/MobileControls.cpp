#include "platform/vehicle/MobileControls.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"

namespace eng {

void MobileControls::SetControlType(int type) {
  useTilt = type == 1;
  useSteeringWheel = type == 2;
}

void MobileControls::SetSteeringWheel(float degrees) {
  wheelHeld_ = true;
  wheelAngle_ = math::Clamp(degrees, -steeringWheelMaxAngle, steeringWheelMaxAngle);
}

MobileControls* MobileControls::Active() { return FindObjectOfType<MobileControls>(); }

void MobileControls::Update() {
  // Controls answer the finger even while the race is frozen.
  const float dt = Time::unscaledDeltaTime;
  if (useTilt) {
    steer_ = math::Clamp(Input::acceleration.x * tiltSensitivity, -1.f, 1.f);
  } else if (useSteeringWheel) {
    if (!wheelHeld_) wheelAngle_ = math::MoveTowards(wheelAngle_, 0.f, steeringWheelReturn * dt);
    steer_ = steeringWheelMaxAngle > 0.f ? math::Clamp(wheelAngle_ / steeringWheelMaxAngle, -1.f, 1.f) : 0.f;
  } else {
    const float target = (right_ ? 1.f : 0.f) - (left_ ? 1.f : 0.f);
    steer_ = math::MoveTowards(steer_, target, buttonSteerSpeed * dt);
  }
}

void MobileControls::OnDisable() {
  gas_ = brake_ = left_ = right_ = handbrake_ = boost_ = wheelHeld_ = false;
  wheelAngle_ = steer_ = 0.f;
}

void MobileControls::Describe(TypeInfo<MobileControls>& t) {
  t.field("useTilt", &MobileControls::useTilt)
      .field("useSteeringWheel", &MobileControls::useSteeringWheel)
      .field("tiltSensitivity", &MobileControls::tiltSensitivity)
      .field("buttonSteerSpeed", &MobileControls::buttonSteerSpeed)
      .field("steeringWheelMaxAngle", &MobileControls::steeringWheelMaxAngle)
      .field("steeringWheelReturn", &MobileControls::steeringWheelReturn)
      .method("SetControlType", &MobileControls::SetControlType)
      .method("SetGas", &MobileControls::SetGas)
      .method("SetBrake", &MobileControls::SetBrake)
      .method("SetLeft", &MobileControls::SetLeft)
      .method("SetRight", &MobileControls::SetRight)
      .method("SetHandbrake", &MobileControls::SetHandbrake)
      .method("SetBoost", &MobileControls::SetBoost)
      .method("SetSteeringWheel", &MobileControls::SetSteeringWheel)
      .method("ReleaseSteeringWheel", &MobileControls::ReleaseSteeringWheel);
}

REGISTER_TYPE(MobileControls)

}  // namespace eng
