/*
 * Moves content by writing its local position, from three sources: Drag while a pointer holds it,
 * Scroll for wheel steps, and LateUpdate for inertia and spring-back. Overshoot measures on screen
 * how far the content lies past the view, and both Drag and LateUpdate use it to choose between
 * free and resisted motion. Enabled views sit in one static list, through which Around and ClipAt
 * find those that concern a transform. BeginDrag has to come before Drag, which does nothing
 * otherwise.
 */
#include "platform/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"

namespace eng {

void ScrollRect::Describe(TypeInfo<ScrollRect>& t) {
  t.field("content", &ScrollRect::content)
      .field("viewport", &ScrollRect::viewport)
      .field("horizontal", &ScrollRect::horizontal)
      .field("vertical", &ScrollRect::vertical)
      .field("inertia", &ScrollRect::inertia)
      .field("decelerationRate", &ScrollRect::decelerationRate)
      .field("elasticity", &ScrollRect::elasticity)
      .field("scrollSensitivity", &ScrollRect::scrollSensitivity)
      .method("StopMovement", &ScrollRect::StopMovement);
}

namespace {
// Enabled scroll views; few, so a walk per query is cheap.
std::vector<Ptr<ScrollRect>>& Live() {
  static std::vector<Ptr<ScrollRect>> s;
  return s;
}

// Past an end the content follows the pointer less and less, never more than one view's size.
float Rubber(float over, float view) {
  if (view <= 0.f) return 0.f;
  // Keeps the sign of over and nears view without reaching it: view 100 and over 100 give (1 - 1 /
  // 1.55) * 100, about 35.5.
  return (1.f - 1.f / (std::fabs(over) * 0.55f / view + 1.f)) * view * (over < 0.f ? -1.f : 1.f);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return gameObject()->rectTransform();
}

namespace {
bool Under(const Transform* t, const Transform* root) {
  for (; t && root; t = t->parent())
    if (t == root) return true;
  return false;
}
}  // namespace

ScrollRect* ScrollRect::Around(const Transform* t) {
  // The nearest: the one whose content or viewport is the closest parent of t.
  for (; t; t = t->parent())
    for (auto& s : Live())
      if (s && (s->content.get() == t || s->viewRect() == t)) return s.get();
  return nullptr;
}

bool ScrollRect::ClipAt(const Transform* t, Vector2& lo, Vector2& hi) {
  bool clipped = false;
  for (auto& s : Live()) {
    Vector2 a, b;
    if (!s || !Under(t, s->content.get()) || !Canvas::ScreenRect(s->viewRect(), a, b)) continue;
    // Nested views intersect: x ranges 0..100 and 50..200 leave 50..100.
    lo = clipped ? glm::max(lo, a) : a;
    hi = clipped ? glm::min(hi, b) : b;
    clipped = true;
  }
  // Views that do not overlap would leave hi below lo; this makes it an empty rectangle at lo
  // instead.
  if (clipped) hi = glm::max(hi, lo);
  return clipped;
}

void ScrollRect::OnEnable() {
  auto& s = Live();
  // Drops dead entries along with an earlier one of this view, so it is listed once however often
  // it is enabled.
  std::erase_if(s, [&](const Ptr<ScrollRect>& p) { return !p || p.get() == this; });
  s.push_back(this);
  velocity_ = Vector2(0.f);
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  std::erase_if(Live(), [&](const Ptr<ScrollRect>& p) { return !p || p.get() == this; });
  velocity_ = Vector2(0.f);
  dragging_ = false;
}

bool ScrollRect::PixelsPerUnit(Vector2& k) const {
  const RectTransform* c = content.get();
  const RectTransform* parent = c ? dynamic_cast<const RectTransform*>(c->parent()) : nullptr;
  Vector2 lo, hi;
  if (!parent || !Canvas::ScreenRect(parent, lo, hi)) return false;
  const Vector2 size = parent->size();
  // Callers divide by k, so an empty size on either axis is refused rather than turned into a zero
  // scale.
  if (size.x <= 0.f || size.y <= 0.f || hi.x <= lo.x || hi.y <= lo.y) return false;
  k = (hi - lo) / size;
  return true;
}

Vector2 ScrollRect::Position() const { return Vector2(content->localPosition.x, content->localPosition.y); }

void ScrollRect::SetPosition(Vector2 p) {
  // A non-finite position is dropped whole, since once stored it would spoil every later step
  // computed from it.
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
  if (horizontal) content->localPosition.x = p.x;
  if (vertical) content->localPosition.y = p.y;
}

Vector2 ScrollRect::Overshoot(Vector2 delta) const {
  Vector2 k, vlo, vhi, clo, chi;
  if (!content || !PixelsPerUnit(k) || !Canvas::ScreenRect(viewRect(), vlo, vhi) ||
      !Canvas::ScreenRect(content.get(), clo, chi))
    return Vector2(0.f);
  Vector2 out(0.f);
  const bool axes[2] = {horizontal, vertical};
  for (int a = 0; a < 2; ++a) {
    if (!axes[a]) continue;
    const float lo = clo[a] + delta[a] * k[a], hi = chi[a] + delta[a] * k[a];
    float over = 0.f;
    // Content smaller than the view rests at its start: left, or top.
    if (hi - lo < vhi[a] - vlo[a]) over = a == 0 ? vlo[a] - lo : vhi[a] - hi;
    else if (lo > vlo[a]) over = vlo[a] - lo;
    else if (hi < vhi[a]) over = vhi[a] - hi;
    // With the view at 0..100 pixels, content at 20..220 and k = 2, over is -20 and out is 10:
    // moving the content by -10 units closes the gap.
    out[a] = -over / k[a];  // units the content lies past its end (the way back is -out)
  }
  return out;
}

void ScrollRect::BeginDrag(Vector2 at) {
  if (!content || !isActiveAndEnabled()) return;
  dragging_ = true;
  pointerStart_ = at;
  contentStart_ = Position();
  lastPosition_ = contentStart_;
  velocity_ = Vector2(0.f);
}

void ScrollRect::Drag(Vector2 at) {
  Vector2 k;
  if (!dragging_ || !content || !PixelsPerUnit(k)) return;
  // Measured from where the drag began, not from the last event, so the shortening past an end
  // does not add up over many events.
  Vector2 target = contentStart_ + (at - pointerStart_) / k;
  const Vector2 over = Overshoot(target - Position());
  Vector2 vlo, vhi;
  Canvas::ScreenRect(viewRect(), vlo, vhi);
  const Vector2 view = (vhi - vlo) / k;
  // Takes off the excess to land on the end, then adds back the damped part: target 30 with over
  // 20 in a view of 100 becomes 30 - 20 + 9.9 = 19.9.
  for (int a = 0; a < 2; ++a)
    if (over[a] != 0.f) target[a] = target[a] - over[a] + Rubber(over[a], view[a]);
  SetPosition(target);
}

void ScrollRect::EndDrag() { dragging_ = false; }

void ScrollRect::Scroll(Vector2 steps) {
  if (!content || !isActiveAndEnabled()) return;
  Vector2 d(steps.x, -steps.y);
  // One wheel serves a view that scrolls one way only.
  if (vertical && !horizontal) d.x = 0.f;
  if (horizontal && !vertical) {
    // The larger step wins, so an upright wheel also drives a horizontal view: steps (0, 1) give d
    // = (0, -1), then (-1, 0), which lowers x by 40 units at the default sensitivity.
    if (std::fabs(d.y) > std::fabs(d.x)) d.x = d.y;
    d.y = 0.f;
  }
  velocity_ = Vector2(0.f);
  // Nothing is clamped here; a step that runs past an end is pulled back by the spring in
  // LateUpdate.
  SetPosition(Position() + d * scrollSensitivity);
}

void ScrollRect::LateUpdate() {
  if (!content) return;
  const float dt = Time::unscaledDeltaTime;
  // The drag speed below divides by dt, so a frame without time is skipped.
  if (dt <= 0.f) return;
  Vector2 p = Position();
  if (dragging_) {
    const Vector2 v = (p - lastPosition_) / dt;
    // Blends towards the newest speed, by a fifth at dt = 0.02, so one uneven frame does not
    // decide the speed at release. The min keeps a long frame from going beyond v.
    velocity_ = velocity_ + (v - velocity_) * std::min(1.f, dt * 10.f);
  } else {
    const Vector2 over = Overshoot(Vector2(0.f));
    const bool axes[2] = {horizontal, vertical};
    for (int a = 0; a < 2; ++a) {
      if (!axes[a]) {
        velocity_[a] = 0.f;
        continue;
      }
      if (over[a] != 0.f) {
        // The target is the nearest resting place, and velocity_ is carried in, so a fling that
        // crosses an end runs smoothly into the spring.
        p[a] = math::SmoothDamp(p[a], p[a] - over[a], velocity_[a], elasticity, dt);
      } else if (inertia) {
        // The power makes the slowing independent of frame rate: at 0.135, two steps of half a
        // second leave about 0.367 * 0.367, the same share as one full second.
        velocity_[a] *= std::pow(std::clamp(decelerationRate, 0.f, 1.f), dt);
        p[a] += velocity_[a] * dt;
      } else {
        velocity_[a] = 0.f;
      }
      if (std::fabs(velocity_[a]) < 1.f) velocity_[a] = 0.f;
    }
    SetPosition(p);
  }
  lastPosition_ = Position();
}

}  // namespace eng
