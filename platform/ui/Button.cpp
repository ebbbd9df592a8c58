#include "platform/ui/Button.h"

#include "platform/core/Registry.h"
#include "platform/ui/CanvasGroup.h"

namespace eng {

void Button::Describe(TypeInfo<Button>& t) {
  t.field("interactable", &Button::interactable)
      .field("onClick", &Button::onClick)
      .field("targetGraphic", &Button::targetGraphic);
}

bool Button::IsInteractable() const {
  return interactable && isActiveAndEnabled() && CanvasGroup::InteractableAt(transform());
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace eng
