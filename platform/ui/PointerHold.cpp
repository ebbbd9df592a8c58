/*
 * Tracks which pointers went down on this object and are still down, as a mouse flag plus a list
 * of finger ids. Poll does the work once per frame number; Update and both readers go through it,
 * so whoever asks first brings the state up to date and later calls in that frame return at once.
 */
#include "platform/ui/PointerHold.h"

#include <algorithm>

#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"

namespace eng {

void PointerHold::Describe(TypeInfo<PointerHold>&) {}

bool PointerHold::Hits(Vector2 p) const {
  Graphic* g = EventSystem::Raycast(p);
  for (const Transform* t = g ? g->transform() : nullptr; t; t = t->parent())
    if (t == transform()) return true;
  return false;
}

void PointerHold::Poll() {
  if (polled_ == Time::frameCount) return;
  polled_ = Time::frameCount;
  if (!isActiveAndEnabled()) {
    mouse_ = false;
    fingers_.clear();
    return;
  }
  const std::vector<Touch>& touches = Input::touches();
  auto find = [&](int id) {
    return std::find_if(touches.begin(), touches.end(), [id](const Touch& t) { return t.fingerId == id; });
  };
  // A finger that lifted, or that the feed lost, lets go.
  std::erase_if(fingers_, [&](int id) {
    auto it = find(id);
    return it == touches.end() || it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled;
  });
  // A finger joins only in its Began phase, so one that slides in from elsewhere is not picked up.
  for (const Touch& t : touches)
    if (t.phase == TouchPhase::Began && std::find(fingers_.begin(), fingers_.end(), t.fingerId) == fingers_.end() &&
        Hits(t.position))
      fingers_.push_back(t.fingerId);

  if (mouse_ && !Input::GetMouseButton(0)) mouse_ = false;
  if (!mouse_ && Input::GetMouseButtonDown(0) && Hits(Input::mousePosition())) mouse_ = true;

  // The erase above leaves only ids that are in touches, so find cannot return end() here. With
  // nothing held, the last position stays.
  if (!fingers_.empty()) position_ = find(fingers_.front())->position;
  else if (mouse_) position_ = Input::mousePosition();
}

bool PointerHold::isPressed() {
  Poll();
  return mouse_ || !fingers_.empty();
}

Vector2 PointerHold::position() {
  Poll();
  return position_;
}

void PointerHold::Update() { Poll(); }

void PointerHold::OnDisable() {
  mouse_ = false;
  fingers_.clear();
}

}  // namespace eng
