/*
 * Holds the state of the on-screen controls and works out one steering value from -1 to 1 each
 * frame. The source is tilt, the steering wheel or the left and right buttons, in that order of
 * precedence if both flags are set. Presses can come from the widgets or from setters called by
 * code, and the two are merged in Update. CarController finds the active instance and reads it
 * every frame.
 */
#include "platform/vehicle/MobileControls.h"

#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/SteeringWheel.h"

namespace eng {

// 1 is tilt and 2 the steering wheel; any other value clears both flags, which leaves the buttons.
void MobileControls::SetControlType(int type) {
  useTilt = type == 1;
  useSteeringWheel = type == 2;
}

void MobileControls::SetSteeringWheel(float degrees) {
  // While this is set, Update does not let the angle spring back, so a turn set by code stays
  // until it is released or a finger takes the wheel.
  wheelHeld_ = true;
  wheelAngle_ = math::Clamp(degrees, -steeringWheelMaxAngle, steeringWheelMaxAngle);
}

// Searches for the object on each call, so keep the result, as CarController does.
MobileControls* MobileControls::Active() { return FindObjectOfType<MobileControls>(); }

// A missing widget counts as not pressed, so a layout may leave buttons out.
bool MobileControls::Held(const Ptr<PointerHold>& w) {
  PointerHold* h = w.get();
  return h && h->isPressed();
}

// Settings can change at any time (the game writes the type fields directly), so this runs every frame.
void MobileControls::ShowSteeringWidgets() {
  auto show = [](Component* c, bool on) {
    // SetActive is called only on a real change, since this runs every frame.
    if (c && c->gameObject()->activeSelf() != on) c->gameObject()->SetActive(on);
  };
  const int type = controlType();
  show(leftButton.get(), type == 0);
  show(rightButton.get(), type == 0);
  show(steeringWheel.get(), type == 2);
}

void MobileControls::Start() { ShowSteeringWidgets(); }

void MobileControls::Update() {
  ShowSteeringWidgets();
  // Controls answer the finger even while the race is frozen.
  const float dt = Time::unscaledDeltaTime;
  if (useTilt) {
    // Follows the device directly, without smoothing: a sensitivity of 2 turns a reading of 0.3
    // into 0.6.
    steer_ = math::Clamp(Input::acceleration.x * tiltSensitivity, -1.f, 1.f);
  } else if (useSteeringWheel) {
    SteeringWheel* w = steeringWheel.get();
    if (w) {
      // Copied every frame so that a changed setting reaches the widget while it is in use.
      w->maxAngle = steeringWheelMaxAngle;
      w->returnSpeed = steeringWheelReturn;
    }
    // A finger on the wheel wins over a turn set by code; otherwise the wheel's own spring-back shows.
    if (w && w->isActiveAndEnabled() && (w->isHeld() || !wheelHeld_)) wheelAngle_ = w->angle();
    else if (!wheelHeld_) wheelAngle_ = math::MoveTowards(wheelAngle_, 0.f, steeringWheelReturn * dt);
    // Scales the angle to -1..1: 90 degrees with a maximum of 180 is 0.5. A maximum of zero steers
    // straight instead of dividing by it.
    steer_ = steeringWheelMaxAngle > 0.f ? math::Clamp(wheelAngle_ / steeringWheelMaxAngle, -1.f, 1.f) : 0.f;
  } else {
    const bool right = right_ || Held(rightButton), left = left_ || Held(leftButton);
    // Both sides pressed cancel out to 0.
    const float target = (right ? 1.f : 0.f) - (left ? 1.f : 0.f);
    // Moves at a fixed rate: at a speed of 4, centre to full lock takes 0.25 s and lock to lock
    // 0.5 s.
    steer_ = math::MoveTowards(steer_, target, buttonSteerSpeed * dt);
  }
}

void MobileControls::OnDisable() {
  // A release may not arrive while disabled, so a press held at that moment would otherwise still
  // count when the controls come back.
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
      .field("gasPedal", &MobileControls::gasPedal)
      .field("brakePedal", &MobileControls::brakePedal)
      .field("leftButton", &MobileControls::leftButton)
      .field("rightButton", &MobileControls::rightButton)
      .field("boostButton", &MobileControls::boostButton)
      .field("steeringWheel", &MobileControls::steeringWheel)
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


}  // namespace eng
