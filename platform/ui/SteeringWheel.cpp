#include "platform/ui/SteeringWheel.h"

#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerHold.h"

namespace eng {

void SteeringWheel::Describe(TypeInfo<SteeringWheel>& t) {
  t.field("maxAngle", &SteeringWheel::maxAngle)
      .field("returnSpeed", &SteeringWheel::returnSpeed)
      .field("knob", &SteeringWheel::knob);
}
REGISTER_TYPE(SteeringWheel)

namespace {
// Closer than this to the centre the pointer's direction is noise.
constexpr float kDeadRadiusPx = 4.f;
}  // namespace

void SteeringWheel::Poll() {
  if (polled_ == Time::frameCount) return;
  polled_ = Time::frameCount;
  PointerHold* hold = GetComponent<PointerHold>();
  Vector2 lo, hi;
  const bool pressed = isActiveAndEnabled() && hold && hold->isPressed() &&
                       Canvas::ScreenRect(gameObject()->rectTransform(), lo, hi);
  if (pressed) {
    const Vector2 d = hold->position() - (lo + hi) * 0.5f;
    if (glm::length(d) >= kDeadRadiusPx) {
      const float a = std::atan2(d.y, d.x) * math::Rad2Deg;
      // Screen angles grow anticlockwise; the wheel's grow clockwise.
      if (held_) angle_ = math::Clamp(angle_ + math::DeltaAngle(a, pointerAngle_), -maxAngle, maxAngle);
      pointerAngle_ = a;
      held_ = true;
    }
  } else {
    held_ = false;
    angle_ = math::MoveTowards(angle_, 0.f, returnSpeed * Time::unscaledDeltaTime);
  }
  PlaceKnob();
}

void SteeringWheel::PlaceKnob() {
  RectTransform* k = knob.get();
  if (!k) return;
  if (!hasRest_) {
    knobRest_ = k->anchoredPosition();
    hasRest_ = true;
  }
  const float r = glm::length(knobRest_);
  if (r <= 0.f) return;
  const float a = std::atan2(knobRest_.y, knobRest_.x) - angle_ * math::Deg2Rad;
  k->SetAnchoredPosition(Vector2(std::cos(a), std::sin(a)) * r);
}

float SteeringWheel::angle() {
  Poll();
  return angle_;
}

bool SteeringWheel::isHeld() {
  Poll();
  return held_;
}

void SteeringWheel::Update() { Poll(); }

void SteeringWheel::OnDisable() {
  held_ = false;
  angle_ = 0.f;
  PlaceKnob();
}

}  // namespace eng
