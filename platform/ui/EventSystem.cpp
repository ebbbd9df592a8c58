/*
 * Routes pointer, wheel and typed text to the UI controls of the scene. Update, on the current
 * system only, turns button state into Press, drag handling and Release, in that order. Press
 * records the control and the scroll view under the pointer; later frames work on those records,
 * and Release clears them. Controls are found by walking the draw order from the top and then
 * climbing from the graphic hit. The references are weak pointers, so a control destroyed during a
 * press reads as null.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/InputField.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Slider.h"

namespace eng {

void EventSystem::Describe(TypeInfo<EventSystem>& t) {
  t.field("forceModuleActive", &EventSystem::forceModuleActive).field("dragThreshold", &EventSystem::dragThreshold);
}

namespace {
// Enabled systems, oldest first; the newest alive one is current.
std::vector<Ptr<EventSystem>>& Systems() {
  static std::vector<Ptr<EventSystem>> s;
  return s;
}

// The cheap flag and group tests come first and the custom hit test last, so hitTest only sees
// points inside both the rectangle and the clip.
bool Takes(const Graphic* g, Vector2 p) {
  if (!g->raycastTarget || !CanvasGroup::BlocksRaycastsAt(g->transform())) return false;
  Vector2 lo, hi;
  if (!Canvas::ScreenRect(g->rectTransform(), lo, hi)) return false;
  // The low edges are inside and the high edges outside, so a point on the border shared by two
  // adjacent rectangles belongs to just one.
  if (p.x < lo.x || p.y < lo.y || p.x >= hi.x || p.y >= hi.y) return false;
  // What a scroll view's viewport hides cannot be hit.
  if (ScrollRect::ClipAt(g->transform(), lo, hi) && (p.x < lo.x || p.y < lo.y || p.x >= hi.x || p.y >= hi.y))
    return false;
  return !g->hitTest || g->hitTest(p);
}
}  // namespace

EventSystem* EventSystem::current() {
  auto& s = Systems();
  while (!s.empty() && !s.back()) s.pop_back();
  return s.empty() ? nullptr : s.back().get();
}

void EventSystem::OnEnable() {
  auto& s = Systems();
  // Removing an earlier entry before appending makes a re-enabled system the newest, and so the
  // current one, without listing it twice.
  s.erase(std::remove_if(s.begin(), s.end(), [&](const Ptr<EventSystem>& e) { return e.get() == this; }), s.end());
  s.push_back(this);
}

void EventSystem::OnDisable() {
  auto& s = Systems();
  s.erase(std::remove_if(s.begin(), s.end(), [&](const Ptr<EventSystem>& e) { return !e || e.get() == this; }), s.end());
  down_ = false;
  pressed_ = nullptr;
  focused_ = nullptr;
  // A drag cut short by disabling still gets its EndDrag; this needs dragging_ and scroll_, so
  // both are reset afterwards.
  if (ScrollRect* sr = scroll_.get(); sr && dragging_) sr->EndDrag();
  scroll_ = nullptr;
  dragging_ = false;
}

void EventSystem::Unfocus() {
  InputField* f = focused_.get();
  // Focus is cleared before EndEdit, so whatever that call runs already finds the field unfocused.
  focused_ = nullptr;
  if (f) f->EndEdit();
}

void EventSystem::TypeText(std::string_view utf8) {
  EventSystem* es = current();
  InputField* f = es ? es->focused_.get() : nullptr;
  if (!f) return;
  // Text after the first line ending is dropped: "ab\rcd" types "ab" and ends the edit.
  size_t end = utf8.find_first_of("\r\n");
  f->Type(utf8.substr(0, end));
  if (end != std::string_view::npos) es->Unfocus();
}

Graphic* EventSystem::Raycast(Vector2 screenPx) {
  std::vector<Graphic*> drawn = Canvas::GraphicsInDrawOrder();
  // Draw order runs back to front, so the reverse walk meets the topmost graphic first.
  for (auto it = drawn.rbegin(); it != drawn.rend(); ++it)
    if (Takes(*it, screenPx)) return *it;
  return nullptr;
}

bool EventSystem::IsPointerOverGameObject() const { return Raycast(Input::mousePosition()) != nullptr; }

// The button, slider or field that handles a press on the topmost graphic: the first one on the
// graphic's object or its parents. What covers a control takes the press, handled or not.
Component* EventSystem::HandlerAt(Vector2 at) const {
  Graphic* g = Raycast(at);
  if (!g) return nullptr;
  for (const Transform* t = g->transform(); t; t = t->parent())
    for (auto& c : t->gameObject()->components())
      if (c->enabled() && !c->IsDestroying() &&
          (dynamic_cast<Button*>(c.get()) || dynamic_cast<Slider*>(c.get()) || dynamic_cast<InputField*>(c.get())))
        return c.get();
  return nullptr;
}

namespace {
void Drag(Slider* s, Vector2 at) {
  Vector2 lo, hi;
  // The width test also prevents a division by zero. With edges 100 and 300, a pointer at 150 sets
  // 0.25.
  if (!s->IsInteractable() || !Canvas::ScreenRect(s->gameObject()->rectTransform(), lo, hi) || hi.x <= lo.x) return;
  s->SetNormalizedValue((at.x - lo.x) / (hi.x - lo.x));
}
}  // namespace

void EventSystem::Press(Vector2 at) {
  down_ = true;
  pressAt_ = at;
  dragging_ = false;
  pressed_ = HandlerAt(at);
  Graphic* hit = Raycast(at);
  // A slider keeps its own drag.
  scroll_ = hit && !dynamic_cast<Slider*>(pressed_.get()) ? ScrollRect::Around(hit->transform()) : nullptr;
  if (auto* s = dynamic_cast<Slider*>(pressed_.get())) Drag(s, at);
  auto* field = dynamic_cast<InputField*>(pressed_.get());
  if (field && !field->IsInteractable()) field = nullptr;
  // Pressing the focused field again keeps its edit open. A press elsewhere ends the old edit
  // before the new focus is stored.
  if (field != focused_.get()) {
    Unfocus();
    focused_ = field;
  }
  if (field) field->OnFocus();
}

void EventSystem::Release(Vector2 at) {
  if (!down_) return;
  down_ = false;
  Component* pressed = pressed_.get();
  // The press state is cleared before the button runs its handlers, which may themselves disable
  // this system or change the scene.
  pressed_ = nullptr;
  if (ScrollRect* sr = scroll_.get(); sr && dragging_) sr->EndDrag();
  scroll_ = nullptr;
  dragging_ = false;
  // The pointer is tested again, so sliding off the button before letting go cancels the click.
  // After a view drag pressed is null and nothing is clicked.
  if (auto* b = dynamic_cast<Button*>(pressed); b && HandlerAt(at) == b) b->Press();
}

void EventSystem::Update() {
  if (current() != this) return;
  Vector2 at = Input::mousePosition();
  // The first finger drives the pointer (Input), so one path serves the mouse and the touch screen.
  const bool pressed = Input::GetMouseButtonDown(0), released = Input::GetMouseButtonUp(0);
  // Press comes before the release check below, so a press and release within one frame still make
  // a click.
  if (pressed) Press(at);
  if (down_) {
    ScrollRect* sr = scroll_.get();
    if (sr && !dragging_ && glm::length(at - pressAt_) > dragThreshold) {
      // The press became a drag of the view: what it started on is not clicked.
      dragging_ = true;
      pressed_ = nullptr;
      // The drag begins at the press point rather than the current one, and Drag then passes on
      // the current position in the same frame.
      sr->BeginDrag(pressAt_);
    }
    if (sr && dragging_) sr->Drag(at);
    if (!released)
      if (auto* s = dynamic_cast<Slider*>(pressed_.get())) Drag(s, at);
  }
  if (released) Release(at);
  const Vector2 wheel = Input::mouseScrollDelta();
  if (wheel != Vector2(0.f) && !dragging_)
    if (Graphic* g = Raycast(at))
      if (ScrollRect* sr = ScrollRect::Around(g->transform())) sr->Scroll(wheel);
}

}  // namespace eng
