/*
 * Clamps value to its range and mirrors it in the fill rectangle's horizontal anchors. SetValue is
 * the path that raises onValueChanged; Awake and Update constrain the value and refresh the fill
 * without raising it, so a plain write to the field shows silently.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/ui/CanvasGroup.h"

namespace eng {

void Slider::Describe(TypeInfo<Slider>& t) {
  t.field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("value", &Slider::value)
      .field("wholeNumbers", &Slider::wholeNumbers)
      .field("interactable", &Slider::interactable)
      .field("onValueChanged", &Slider::onValueChanged)
      .field("fillRect", &Slider::fillRect);
}

float Slider::Constrain(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = math::Clamp(v, lo, hi);
  if (wholeNumbers) v = std::round(v);
  return v;
}

void Slider::SetValue(float v) {
  v = Constrain(v);
  // Compared after constraining, so pushing further past an end already reached raises nothing.
  // The new value is stored before the event, and listeners read it.
  bool changed = v != value;
  value = v;
  UpdateFill();
  if (changed) onValueChanged.Invoke();
}

float Slider::normalizedValue() const {
  if (maxValue == minValue) return 0.f;
  // A reversed range works too: minValue 10, maxValue 0 and value 4 give (4 - 10) / (0 - 10) =
  // 0.6.
  return math::Clamp01((Constrain(value) - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue + (maxValue - minValue) * math::Clamp01(t)); }

bool Slider::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(transform());
}

void Slider::UpdateFill() {
  if (RectTransform* f = fillRect.get()) {
    f->anchorMin.x = 0.f;
    f->anchorMax.x = normalizedValue();
  }
}

// Values from files and scripts are plain writes; keep them in range and the fill in step.
void Slider::Awake() {
  value = Constrain(value);
  UpdateFill();
}
void Slider::Update() {
  value = Constrain(value);
  UpdateFill();
}

}  // namespace eng
