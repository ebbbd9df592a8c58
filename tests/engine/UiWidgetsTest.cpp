/*
 * Checks the widgets' own state and events: the list of buttons, image fill and fades, slider
 * values, and above all text entry. Some tests call a widget directly and read the result at once;
 * others go through clicks, keys and frames. The input field tests share a fixture whose listeners
 * record each changed text and count finished edits, so they can tell typing from text set by
 * code. Text reaches a field either whole through SetTextAsTyped, which needs no focus, or through
 * EventSystem::TypeText, which goes to the focused field.
 */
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

TEST_F(UiWidgets, ButtonsOnActiveObjectsAreListedEnabledOrNot) {
  auto* on = Panel("On", 0, 0, 10, 10)->gameObject()->AddComponent<Button>();
  auto* off = Panel("Off", 0, 0, 10, 10)->gameObject()->AddComponent<Button>();
  GameObject* hidden = Panel("Hidden", 0, 0, 10, 10)->gameObject();
  auto* away = hidden->AddComponent<Button>();
  off->set_enabled(false);  // still drawn dimmed, so still listed
  hidden->SetActive(false);
  std::vector<Button*> got;
  Button::OnActiveObjects(got);
  EXPECT_EQ(got, (std::vector<Button*>{on, off}));
  hidden->SetActive(true);
  // The vector still holds the previous result, so the call must replace the contents rather than
  // append to them.
  Button::OnActiveObjects(got);
  EXPECT_EQ(got, (std::vector<Button*>{on, off, away}));
  Destroy(on->gameObject());
  // Destruction is given one engine step to take effect before the list is read again.
  Engine::Get().Step(0.02f);
  Button::OnActiveObjects(got);
  EXPECT_EQ(got, (std::vector<Button*>{off, away}));
}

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
  // The out-of-range write must succeed: it is corrected, not refused.
  ASSERT_TRUE(f->set(img, Value(3.f), err)) << err;
  EXPECT_FLOAT_EQ(img->fillAmount(), 1.f);
}

// The field covers x 100 to 400 and y 100 to 140, so a click at (150, 120) focuses it and one at
// (900, 600) hits nothing.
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
    // Reads the text from the field while the event runs, so the field must hold its new text
    // before it fires the event.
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
  // No frame has run since the call: typed text has to reach the label and hide the placeholder at
  // once.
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
  // The accented letter takes two bytes in UTF-8. A limit of 2 therefore keeps three bytes, and a
  // cut by bytes would split the letter. The field is reused, so each entry must also replace the
  // last one.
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
  // Worked through in order, Sa becomes Sam, then Sa, then S. Listeners see just the final S.
  EventSystem::TypeText("m\b\b");
  EXPECT_EQ(field->text, "S");
  EXPECT_EQ(label->text, "S");
  // The first backspace must remove the whole two-byte letter and the second the S, leaving an
  // empty field for Jo.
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
  // Unlike typing, a direct write to the field's text is given a frame to reach the label and the
  // placeholder.
  Frames(1);
  EXPECT_EQ(label->text, "Preset");
  EXPECT_FALSE(hint->enabled());
  EXPECT_TRUE(changes.empty());  // only typing fires events
}

TEST_F(UiInputField, AFocusedFieldBlinksItsCaretAndTypingShowsIt) {
  field->caretBlinkRate = 1.f;  // shown for half a second, hidden for half
  Frames(1);
  EXPECT_FALSE(field->caretVisible());
  Click({150, 120});
  EXPECT_TRUE(field->isFocused());
  EXPECT_TRUE(field->caretVisible());
  Seconds(0.6f);
  EXPECT_FALSE(field->caretVisible());
  EventSystem::TypeText("S");  // a key shows the caret at once
  EXPECT_TRUE(field->caretVisible());
  // The key restarts the blink: 0.4 s after it the caret is in its shown half, at 0.6 s in the
  // hidden half, and at 1.1 s shown again.
  Seconds(0.4f);
  EXPECT_TRUE(field->caretVisible());
  Seconds(0.2f);
  EXPECT_FALSE(field->caretVisible());
  Seconds(0.5f);
  EXPECT_TRUE(field->caretVisible());
  Click({900, 600});
  EXPECT_FALSE(field->caretVisible());
  field->caretBlinkRate = 0.f;  // steady
  Click({150, 120});
  // At the earlier rate of 1 the caret would be hidden 0.7 s after the click, so this moment tells
  // a steady caret from a blinking one.
  Seconds(0.7f);
  EXPECT_TRUE(field->caretVisible());
}

TEST_F(UiInputField, TypingGoesInAtTheCaretAndOverTheSelection) {
  // Holds the key down for one frame and releases it for the next, so that repeated calls count as
  // separate presses. Shift goes down first so that the same frame sees both.
  auto key = [&](KeyCode k, bool shift = false) {
    if (shift) Input::SetKey(KeyCode::LeftShift, true);
    Input::SetKey(k, true);
    Frames(1);
    Input::SetKey(k, false);
    Input::SetKey(KeyCode::LeftShift, false);
    Frames(1);
  };
  field->text = "Zo\xC3\xAB";  // set by code: the caret goes to its end
  Frames(1);
  // Caret positions count characters: the text is four bytes long but its end is at 3.
  EXPECT_EQ(field->caretPosition(), 3);
  Click({150, 120});
  // Focusing by click left the caret at 3, so this puts it at 2 and the x lands before the last
  // letter.
  key(KeyCode::Left);
  EventSystem::TypeText("x");
  EXPECT_EQ(field->text, "Zox\xC3\xAB");
  key(KeyCode::Left);
  key(KeyCode::Left, true);
  key(KeyCode::Left, true);  // "Zo" selected, caret at 0
  EXPECT_EQ(field->caretPosition(), 0);
  EXPECT_EQ(field->selectionAnchor(), 2);
  // The selection is kept while the field is not focused, and typing replaces it.
  Click({900, 600});
  Click({150, 120});
  EXPECT_EQ(field->selectionAnchor(), 2);
  // The selection from 0 to 2 gives way to the J, which leaves the caret at 1; the backspace then
  // removes the J and leaves it at 0.
  EventSystem::TypeText("J");
  EXPECT_EQ(field->text, "Jx\xC3\xAB");
  EXPECT_EQ(field->caretPosition(), 1);
  EventSystem::TypeText("\b");
  EXPECT_EQ(field->text, "x\xC3\xAB");
  key(KeyCode::Right, true);
  key(KeyCode::Right, true);
  key(KeyCode::Right, true);  // past the end stops at it
  EXPECT_EQ(field->caretPosition(), 2);
  EventSystem::TypeText("\b");  // deletes the selection
  EXPECT_EQ(field->text, "");
  EXPECT_EQ(changes.back(), "");
  // A limit keeps the text and drops what would go past it, wherever the caret is.
  field->characterLimit = 4;
  EventSystem::TypeText("abcd");
  key(KeyCode::Left);
  key(KeyCode::Left);
  EventSystem::TypeText("XY");
  EXPECT_EQ(field->text, "abcd");
  // With the caret at 2 the backspace removes the b, and the place it frees lets the X in within
  // the same chunk.
  EventSystem::TypeText("\bX");
  EXPECT_EQ(field->text, "aXcd");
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
  // Rounds to 3, which is 3 / 4 = 0.75 of the range, and the fill's right anchor follows without a
  // frame.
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
  // Both fades are half done here. The next 0.25 s moves just the one told to ignore the time
  // scale, from 0.5 to 0.75.
  Time::timeScale = 0.f;
  Seconds(0.25f);
  EXPECT_NEAR(a->color.a, 0.5f, 0.02f);  // frozen with the game
  EXPECT_NEAR(b->color.a, 0.75f, 0.02f);
  Time::timeScale = 1.f;
  // More time than either fade has left (0.5 s and 0.25 s), so both must stop exactly at the
  // target without overshooting.
  Seconds(1.f);
  EXPECT_FLOAT_EQ(a->color.a, 1.f);
  EXPECT_FLOAT_EQ(b->color.a, 1.f);
  EXPECT_FALSE(a->IsFading());
}

}  // namespace
}  // namespace eng::test
