/*
 * Each frame it writes the parent slider's value into a child label with one decimal, so 3 reads
 * "3.0"; without either it does nothing.
 */
#include "shell/SliderValueLabel.h"

#include <cstdio>

void SliderValueLabel::Describe(eng::TypeInfo<SliderValueLabel>&) {}

void SliderValueLabel::Awake() {
  slider = gameObject()->GetComponentInParent<eng::Slider>();
  text = gameObject()->GetComponentInChildren<eng::Text>(true);
}

void SliderValueLabel::Update() {
  if (!slider || !text) return;
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", static_cast<double>(slider->value));
  text->text = buf;
}
