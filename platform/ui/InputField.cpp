/*
 * Edits a line of UTF-8 text with a caret, a selection and an optional length limit. Caret and
 * anchor count characters, not bytes, and the text between them is the selection; ByteAt converts
 * them where the string is cut. Since text is a public field, Follow compares it with the last
 * known copy and repairs the caret before it is used. Show then pushes the text to the label and
 * toggles the placeholder.
 */
#include "platform/ui/InputField.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace eng {

void InputField::Describe(TypeInfo<InputField>& t) {
  t.field("text", &InputField::text)
      .field("characterLimit", &InputField::characterLimit)
      .field("interactable", &InputField::interactable)
      .field("placeholder", &InputField::placeholder)
      .field("textComponent", &InputField::textComponent)
      .field("onValueChanged", &InputField::onValueChanged)
      .field("onEndEdit", &InputField::onEndEdit)
      .field("caretBlinkRate", &InputField::caretBlinkRate)
      .field("caretWidth", &InputField::caretWidth)
      .field("selectionColor", &InputField::selectionColor);
}

namespace {
// UTF-8 bytes after the first of a character have the form 10xxxxxx, so counting the other bytes
// counts code points.
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CountChars(std::string_view s) {
  return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return !IsContinuation(c); }));
}
// Byte offset of character index i (clamped to the end).
size_t ByteAt(std::string_view s, int i) {
  size_t b = 0;
  // Only lead bytes advance n. In a string of one two-byte character and "a", index 1 passes bytes
  // 0 and 1 and returns 2.
  for (int n = 0; b < s.size(); ++b)
    if (!IsContinuation(s[b]) && n++ == i) return b;
  return s.size();
}
}  // namespace

std::string InputField::Limit(std::string_view s) const {
  if (characterLimit <= 0) return std::string(s);
  return std::string(s.substr(0, ByteAt(s, characterLimit)));
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text = text;
  if (Graphic* p = placeholder.get()) p->set_enabled(text.empty());
}

void InputField::Follow() {
  // Text assigned from outside puts the caret at the end and drops the selection, as old positions
  // mean nothing in it.
  if (text != known_) {
    known_ = text;
    caret_ = anchor_ = CountChars(text);
    return;
  }
  const int n = CountChars(text);
  caret_ = std::clamp(caret_, 0, n);
  anchor_ = std::clamp(anchor_, 0, n);
}

void InputField::RestartBlink() { blinkFrom_ = Time::unscaledTime; }

bool InputField::isFocused() const {
  const EventSystem* es = EventSystem::current();
  return es && es->focusedField() == this;
}

void InputField::OnFocus() {
  Follow();
  RestartBlink();
}

void InputField::MoveCaret(int to, bool extend) {
  Follow();
  caret_ = std::clamp(to, 0, CountChars(text));
  if (!extend) anchor_ = caret_;
  RestartBlink();
}

bool InputField::caretVisible() const {
  if (!isFocused() || !IsInteractable()) return false;
  if (caretBlinkRate <= 0.f) return true;
  const double period = 1.0 / caretBlinkRate;
  // Visible for the first half of each period: a rate of 2 gives 0.25 seconds on, 0.25 off.
  // Restarting the blink on input shows the caret at once.
  return std::fmod(std::max(0.0, Time::unscaledTime - blinkFrom_), period) < period / 2;
}

bool InputField::SetTextAsTyped(std::string_view typed) {
  if (!IsInteractable()) return false;
  std::string next = Limit(typed);
  bool changed = next != text;
  text = std::move(next);
  Follow();
  Show();
  if (changed) onValueChanged.Invoke();
  // Fires even when the text did not change, unlike onValueChanged.
  onEndEdit.Invoke();
  return true;
}

void InputField::Type(std::string_view chars) {
  if (!IsInteractable()) return;
  Follow();
  // Edits go to local copies and are stored at the end, so onValueChanged fires at most once per
  // call, however many characters arrive.
  std::string next = text;
  int caret = caret_, anchor = anchor_;
  auto dropSelection = [&] {
    if (caret == anchor) return false;
    const int lo = std::min(caret, anchor), hi = std::max(caret, anchor);
    const size_t b0 = ByteAt(next, lo), b1 = ByteAt(next, hi);
    next.erase(b0, b1 - b0);
    caret = anchor = lo;
    return true;
  };
  for (size_t i = 0; i < chars.size();) {
    const char c = chars[i];
    if (c == '\b') {
      ++i;
      // Backspace removes the selection if there is one, else the character before the caret; at
      // the start it does nothing.
      if (!dropSelection() && caret > 0) {
        const size_t b0 = ByteAt(next, caret - 1), b1 = ByteAt(next, caret);
        next.erase(b0, b1 - b0);
        caret = anchor = caret - 1;
      }
      continue;
    }
    size_t end = i + 1;
    while (end < chars.size() && IsContinuation(chars[end])) ++end;
    const std::string_view ch = chars.substr(i, end - i);
    i = end;
    if (ch.size() == 1 && (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)) continue;
    // The selection goes before the limit is checked, so a full field can be overtyped: with limit
    // 3 and "b" selected in "abc", typing "X" gives "aXc".
    dropSelection();
    if (characterLimit > 0 && CountChars(next) >= characterLimit) continue;
    next.insert(ByteAt(next, caret), ch);
    caret = anchor = caret + 1;
  }
  caret_ = caret, anchor_ = anchor;
  RestartBlink();
  if (next == text) return;
  text = std::move(next);
  // Without this, the next Follow would take the typed text for an outside assignment and move the
  // caret to the end.
  known_ = text;
  Show();
  // Invoked last, when text, caret and label already agree, so handlers may read or replace the
  // text.
  onValueChanged.Invoke();
}

bool InputField::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(transform());
}

void InputField::Awake() {
  Follow();
  Show();
}

// The arrow keys move the caret of the focused field.
void InputField::Update() {
  if (!isFocused() || !IsInteractable()) return;
  const bool extend = Input::GetKey(KeyCode::LeftShift);
  if (Input::GetKeyDown(KeyCode::Left)) MoveCaret(caret_ - 1, extend);
  if (Input::GetKeyDown(KeyCode::Right)) MoveCaret(caret_ + 1, extend);
}

// Code may assign text directly; keep the label in step.
void InputField::LateUpdate() {
  Follow();
  Show();
}

}  // namespace eng
