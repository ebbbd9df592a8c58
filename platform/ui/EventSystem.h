#pragma once
#include "platform/core/Component.h"
#include <string_view>

#include "platform/core/Math.h"

namespace eng {

template <class T>
class TypeInfo;

class Button;
class Graphic;
class InputField;
class ScrollRect;
class Slider;

// Turns the pointer (mouse button 0, or the first finger that drives it) into UI events: a press goes to the topmost
// graphic that takes rays at that point; a release over the same button clicks it. A pressed slider
// follows the pointer while held; a pressed input field takes the typed text until a press elsewhere
// or Return ends the edit. A press inside a scroll view that moves past dragThreshold pixels drags
// the view instead, and what was pressed is not clicked; the wheel scrolls the view under the pointer.
// One per scene; the last one enabled is current and the only one that acts.
class EventSystem : public Component {
 public:
  static void Describe(TypeInfo<EventSystem>& t);

  // Process input even when the application has no focus (scenes may set it; the runner always feeds input).
  bool forceModuleActive = false;
  // Pixels the pointer moves before a press becomes a drag.
  float dragThreshold = 10.f;

  static EventSystem* current();
  // The topmost graphic taking rays at a screen point, or nullptr.
  static Graphic* Raycast(Vector2 screenPx);
  // True when the pointer is over a graphic that takes rays.
  bool IsPointerOverGameObject() const;
  // Text typed this frame (UTF-8; '\b' deletes, '\r' or '\n' ends the edit), from the window's text
  // input; goes to the focused field of the current system.
  static void TypeText(std::string_view utf8);
  InputField* focusedField() const { return focused_.get(); }

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Press(Vector2 at);
  void Release(Vector2 at);
  Component* HandlerAt(Vector2 at) const;

  bool down_ = false;
  void Unfocus();
  Ptr<Component> pressed_;  // the button, slider or field under the press
  Ptr<ScrollRect> scroll_;  // the scroll view under the press
  Vector2 pressAt_{0.f};
  bool dragging_ = false;
  Ptr<InputField> focused_;
};

}  // namespace eng
