#pragma once
#include <vector>

#include "platform/core/Event.h"
#include "platform/ui/Graphic.h"

namespace eng {

template <class T>
class TypeInfo;

// Runs onClick when pressed and released on it through the event system.
class Button : public Component {
 public:
  static void Describe(TypeInfo<Button>& t);

  bool interactable = true;
  Event onClick;
  Ptr<Graphic> targetGraphic;  // drawn dimmed while the button cannot be pressed

  // interactable, enabled, active, and no CanvasGroup above forbids it.
  bool IsInteractable() const;
  // A click as the event system delivers it: onClick when the button can be pressed.
  void Press();

  // The buttons on active objects, enabled or not.
  static void OnActiveObjects(std::vector<Button*>& out);

  void Awake() override;
  void OnDestroy() override;
};

}  // namespace eng
