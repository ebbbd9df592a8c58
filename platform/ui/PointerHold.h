#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace eng {

template <class T>
class TypeInfo;

// Held while a pointer that went down on this object (its graphic or a child's being the topmost
// that takes rays) stays down: the mouse or any number of fingers, each finger kept by the widget it
// first touched, so several widgets can be held at once.
class PointerHold : public Component {
 public:
  static void Describe(TypeInfo<PointerHold>& t);

  // Both bring the state up to this frame's input first, so readers need not run after Update.
  bool isPressed();
  // Screen pixels of the pointer that has held it longest; meaningful while pressed.
  Vector2 position();

  void Update() override;
  void OnDisable() override;

 private:
  void Poll();
  bool Hits(Vector2 screenPx) const;

  long long polled_ = -1;
  bool mouse_ = false;
  std::vector<int> fingers_;  // finger ids, first down first
  Vector2 position_{0.f};
};

}  // namespace eng
