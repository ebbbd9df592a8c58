#include "platform/ui/InputField.h"

#include "platform/core/Registry.h"
#include "platform/ui/CanvasGroup.h"

namespace eng {

void InputField::Describe(TypeInfo<InputField>& t) {
  t.field("text", &InputField::text)
      .field("characterLimit", &InputField::characterLimit)
      .field("interactable", &InputField::interactable)
      .field("placeholder", &InputField::placeholder)
      .field("textComponent", &InputField::textComponent)
      .field("onValueChanged", &InputField::onValueChanged)
      .field("onEndEdit", &InputField::onEndEdit);
}
REGISTER_TYPE(InputField)

namespace {
bool IsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
}  // namespace

std::string InputField::Limit(std::string_view s) const {
  if (characterLimit <= 0) return std::string(s);
  int count = 0;
  size_t i = 0;
  for (; i < s.size(); ++i)
    if (!IsContinuation(s[i]) && ++count > characterLimit) break;
  return std::string(s.substr(0, i));
}

void InputField::Show() {
  if (Text* t = textComponent.get()) t->text = text;
  if (Graphic* p = placeholder.get()) p->set_enabled(text.empty());
}

bool InputField::SetTextAsTyped(std::string_view typed) {
  if (!IsInteractable()) return false;
  std::string next = Limit(typed);
  bool changed = next != text;
  text = std::move(next);
  Show();
  if (changed) onValueChanged.Invoke();
  onEndEdit.Invoke();
  return true;
}

void InputField::Type(std::string_view chars) {
  if (!IsInteractable()) return;
  std::string next = text;
  for (char c : chars) {
    if (c == '\b') {
      while (!next.empty() && IsContinuation(next.back())) next.pop_back();
      if (!next.empty()) next.pop_back();
    } else if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) {
      next += c;
    }
  }
  next = Limit(next);
  if (next == text) return;
  text = std::move(next);
  Show();
  onValueChanged.Invoke();
}

bool InputField::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(transform());
}

void InputField::Awake() { Show(); }
// Code may assign text directly; keep the label in step.
void InputField::LateUpdate() { Show(); }

}  // namespace eng
