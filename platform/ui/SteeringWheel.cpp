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
  Turn();
  PlaceKnob();
}

void SteeringWheel::Turn() {
  RectTransform* rt = gameObject()->rectTransform();
  if (!rt) return;
  if (!hasRestRotation_) {
    restRotation_ = rt->localRotation;
    unturned_ = placed_ = rt->localPosition;
    hasRestRotation_ = true;
  }
  // Positive is clockwise on screen, the rotation about z is anticlockwise.
  const Quaternion turned = restRotation_ * math::AngleAxis(-angle_, Vector3(0.f, 0.f, 1.f));
  // A transform turns about its pivot; moving the pivot by the centre's swing turns it about its
  // centre. Moves made by others since the last turn are kept; untouched, the wheel comes back to
  // exactly where it was, so its picture is the same to the pixel.
  if (rt->localPosition != placed_) unturned_ = rt->localPosition - shift_;
  const Vector4 r = rt->rect();
  const Vector3 centre = rt->localScale * Vector3(r.x + r.z * 0.5f, r.y + r.w * 0.5f, 0.f);
  shift_ = restRotation_ * centre - turned * centre;
  rt->localRotation = turned;
  rt->localPosition = placed_ = unturned_ + shift_;
}

void SteeringWheel::PlaceKnob() {
  RectTransform* k = knob.get();
  if (!k || k->IsChildOf(transform())) return;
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
  Turn();
  PlaceKnob();
}

}  // namespace eng
