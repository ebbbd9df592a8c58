#include "platform/ui/Button.h"

#include "platform/core/EnabledList.h"
#include "platform/core/GameObject.h"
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

// Listed from Awake to OnDestroy rather than while enabled: a disabled button still dims its graphic.
void Button::Awake() { EnabledList<Button>::Add(this); }
void Button::OnDestroy() { EnabledList<Button>::Remove(this); }

void Button::OnActiveObjects(std::vector<Button*>& out) {
  EnabledList<Button>::CollectWhere(out, [](const Button* b) { return b->gameObject()->activeInHierarchy(); });
}

void Button::Press() {
  if (IsInteractable()) onClick.Invoke();
}

}  // namespace eng
