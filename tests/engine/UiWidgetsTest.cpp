#include <gtest/gtest.h>

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace eng::test {
namespace {

using UiWidgets = UiWorld;

TEST_F(UiWidgets, FillAmountIsClampedToAFraction) {
  Image* img = Panel("Bar", 0, 0, 100, 10);
  img->type = Image::Type::Filled;
  struct Case {
    float set, want;
  } cases[] = {{0.25f, 0.25f}, {1.5f, 1.f}, {-0.2f, 0.f}, {0.f, 0.f}, {1.f, 1.f}};
  for (auto& c : cases) {
    img->SetFillAmount(c.set);
    EXPECT_FLOAT_EQ(img->fillAmount(), c.want) << "set " << c.set;
  }
  // A value written straight into the field (a file, a script) reads back clamped.
  const FieldInfo* f = TypeRegistry::Find("Image")->FindField("fillAmount");
  ASSERT_NE(f, nullptr);
  std::string err;
  ASSERT_TRUE(f->set(img, Value(3.f), err)) << err;
  EXPECT_FLOAT_EQ(img->fillAmount(), 1.f);
}

class UiInputField : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    GameObject* go = Rect("Name", 100, 100, 300, 40);
    go->AddComponent<Image>();
    field = go->AddComponent<InputField>();
    label = MakeUi("Text", go->transform())->AddComponent<Text>();
    hint = MakeUi("Placeholder", go->transform())->AddComponent<Text>();
    hint->text = "Enter name...";
    field->textComponent = label;
    field->placeholder = hint;
    field->onValueChanged.AddListener([this] { changes.push_back(field->text); });
    field->onEndEdit.AddListener([this] { ++ends; });
  }
  InputField* field = nullptr;
  Text* label = nullptr;
  Text* hint = nullptr;
  std::vector<std::string> changes;
  int ends = 0;
};

TEST_F(UiInputField, TypingReplacesTheTextAndFiresBothEvents) {
  EXPECT_TRUE(field->SetTextAsTyped("Sam"));
  EXPECT_EQ(field->text, "Sam");
  EXPECT_EQ(label->text, "Sam");
  EXPECT_FALSE(hint->enabled());
  EXPECT_EQ(changes, std::vector<std::string>{"Sam"});
  EXPECT_EQ(ends, 1);

  EXPECT_TRUE(field->SetTextAsTyped("Sam"));  // same text: the edit ends, nothing changed
  EXPECT_EQ(changes.size(), 1u);
  EXPECT_EQ(ends, 2);

  field->SetTextAsTyped("");
  EXPECT_TRUE(hint->enabled());
  EXPECT_EQ(label->text, "");
  EXPECT_EQ(changes.back(), "");
}

TEST_F(UiInputField, CharacterLimitCountsCharactersNotBytes) {
  struct Case {
    int limit;
    const char *typed, *want;
  } cases[] = {
      {5, "abcdefg", "abcde"},
      {0, "abcdefg", "abcdefg"},  // no limit
      {2, "h\xC3\xA9llo", "h\xC3\xA9"},
      {3, "ab", "ab"},
  };
  for (auto& c : cases) {
    field->characterLimit = c.limit;
    field->SetTextAsTyped(c.typed);
    EXPECT_EQ(field->text, c.want) << "limit " << c.limit;
  }
}

TEST_F(UiInputField, AFieldThatCannotBeUsedTakesNoTyping) {
  field->interactable = false;
  EXPECT_FALSE(field->SetTextAsTyped("Sam"));
  EXPECT_EQ(field->text, "");
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(ends, 0);
}

TEST_F(UiInputField, KeysGoToTheFieldPressedLast) {
  EventSystem::TypeText("ignored");  // nothing focused yet
  Click({150, 120});
  EXPECT_EQ(EventSystem::current()->focusedField(), field);
  EventSystem::TypeText("Sa");
  EventSystem::TypeText("m\b\b");
  EXPECT_EQ(field->text, "S");
  EXPECT_EQ(label->text, "S");
  EventSystem::TypeText("\xC3\xA9\b\bJo\rlost");  // Return ends the edit; the rest is dropped
  EXPECT_EQ(field->text, "Jo");
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(EventSystem::current()->focusedField(), nullptr);
  EXPECT_EQ(changes, (std::vector<std::string>{"Sa", "S", "Jo"}));  // one event per typed chunk

  Click({150, 120});
  EventSystem::TypeText("e");
  Click({900, 600});  // a press elsewhere ends the edit too
  EXPECT_EQ(ends, 2);
  EventSystem::TypeText("x");
  EXPECT_EQ(field->text, "Joe");
}

TEST_F(UiInputField, TextSetInCodeShowsInTheLabel) {
  field->text = "Preset";
  Frames(1);
  EXPECT_EQ(label->text, "Preset");
  EXPECT_FALSE(hint->enabled());
  EXPECT_TRUE(changes.empty());  // only typing fires events
}

TEST_F(UiWidgets, SliderValueIsConstrainedAndReportsChanges) {
  GameObject* go = Rect("Slider", 0, 0, 200, 20);
  Slider* s = go->AddComponent<Slider>();
  RectTransform* fill = MakeUi("Fill", go->transform())->rectTransform();
  s->fillRect = fill;
  s->minValue = 0;
  s->maxValue = 4;
  s->wholeNumbers = true;
  int changes = 0;
  s->onValueChanged.AddListener([&] { ++changes; });
  s->SetValue(2.6f);
  EXPECT_FLOAT_EQ(s->value, 3.f);
  EXPECT_FLOAT_EQ(fill->anchorMax.x, 0.75f);
  s->SetValue(9.f);
  EXPECT_FLOAT_EQ(s->value, 4.f);
  s->SetValue(4.2f);  // still 4: no event
  EXPECT_EQ(changes, 2);
}

TEST_F(UiWidgets, CrossFadeAlphaRunsOnGameTimeUnlessTold) {
  Image* a = Panel("A", 0, 0, 10, 10);
  Image* b = Panel("B", 0, 0, 10, 10);
  a->color.a = b->color.a = 0.f;
  a->CrossFadeAlpha(1.f, 1.f, false);
  b->CrossFadeAlpha(1.f, 1.f, true);
  Seconds(0.5f);
  EXPECT_NEAR(a->color.a, 0.5f, 0.02f);
  EXPECT_NEAR(b->color.a, 0.5f, 0.02f);
  Time::timeScale = 0.f;
  Seconds(0.25f);
  EXPECT_NEAR(a->color.a, 0.5f, 0.02f);  // frozen with the game
  EXPECT_NEAR(b->color.a, 0.75f, 0.02f);
  Time::timeScale = 1.f;
  Seconds(1.f);
  EXPECT_FLOAT_EQ(a->color.a, 1.f);
  EXPECT_FLOAT_EQ(b->color.a, 1.f);
  EXPECT_FALSE(a->IsFading());
}

}  // namespace
}  // namespace eng::test
