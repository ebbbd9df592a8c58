// The label under a slider follows the slider's value with one decimal.
#include <gtest/gtest.h>

#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/SliderValueLabel.h"
#include "tests/support/TestWorld.h"

namespace {

using SliderValueLabelTest = eng::test::TestWorld;

// The slider sits on the parent and the text on a child of the label component's object, so both
// directions of the search are covered. The range is raised to 10 before 7 is set. The value
// 3.14159 becomes "3.1", and a whole 7 keeps its decimal.
TEST_F(SliderValueLabelTest, ShowsTheParentSliderValueEachFrame) {
  eng::GameObject* sliderGo = MakeUi("Volume");
  auto* slider = sliderGo->AddComponent<eng::Slider>();
  slider->maxValue = 10.f;
  eng::GameObject* holder = MakeUi("Readout", sliderGo->transform());
  auto* text = MakeUi("Label", holder->transform())->AddComponent<eng::Text>();
  holder->AddComponent<SliderValueLabel>();
  slider->SetValue(3.14159f);
  Frames(1);
  EXPECT_EQ(text->text, "3.1");
  slider->SetValue(7.f);
  Frames(1);
  EXPECT_EQ(text->text, "7.0");
}

// A text is present on the same object, so the missing slider alone must be what stops the
// writing.
TEST_F(SliderValueLabelTest, WithoutASliderAboveNothingIsWritten) {
  eng::GameObject* holder = MakeUi("Readout");
  auto* text = holder->AddComponent<eng::Text>();
  text->text = "kept";
  holder->AddComponent<SliderValueLabel>();
  Frames(2);
  EXPECT_EQ(text->text, "kept");
}

}  // namespace
