#pragma once
// Shows the value of the slider it sits under, with one decimal.
#include "platform/core/Registry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

class SliderValueLabel : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SliderValueLabel>& t);

  eng::Ptr<eng::Slider> slider;
  eng::Ptr<eng::Text> text;

  void Awake() override;
  void Update() override;
};
