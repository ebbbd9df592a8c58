#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Transform.h"

namespace eng {

template <class T>
class TypeInfo;

// A scroll view: content moves inside viewport (the component's own rectangle when unset) by a drag
// of the pointer or the wheel, goes on with inertia that slows by decelerationRate each second once
// let go, and past an end follows the pointer only in part, then springs back (elasticity: the time
// it takes, seconds). The viewport clips the content and everything under it: what lies outside is
// neither drawn nor hit. The viewport is usually the content's parent, but any rectangle will do (a
// backdrop of the same place beside the content keeps the content's place in its page).
// Positions are the content's local position in its parent's units; it runs on unscaled time.
class ScrollRect : public Component {
 public:
  static void Describe(TypeInfo<ScrollRect>& t);

  Ptr<RectTransform> content;
  Ptr<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float elasticity = 0.1f;
  float scrollSensitivity = 40.f;  // content units per wheel step

  // The rectangle that clips: viewport, or the component's own.
  RectTransform* viewRect() const;
  // The screen rectangle that the viewports of the enabled scroll views whose content holds t (t
  // included) leave of the screen; false when none clips t.
  static bool ClipAt(const Transform* t, Vector2& lo, Vector2& hi);
  // The enabled scroll view whose content or viewport holds t (the nearest one), or nullptr.
  static ScrollRect* Around(const Transform* t);

  // Pointer events (screen pixels), from the event system.
  void BeginDrag(Vector2 at);
  void Drag(Vector2 at);
  void EndDrag();
  void Scroll(Vector2 wheelSteps);
  bool dragging() const { return dragging_; }
  Vector2 velocity() const { return velocity_; }
  // Stops the motion where the content is (code that places the content calls it).
  void StopMovement() { velocity_ = Vector2(0.f); }

  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;

 private:
  // Screen pixels per unit of the content's parent; false when not laid out on a canvas.
  bool PixelsPerUnit(Vector2& k) const;
  // How far, in units, the content would be past its ends after moving by delta units (0 inside).
  Vector2 Overshoot(Vector2 delta) const;
  Vector2 Position() const;
  void SetPosition(Vector2 p);

  bool dragging_ = false;
  Vector2 pointerStart_{0.f}, contentStart_{0.f}, velocity_{0.f}, lastPosition_{0.f};
};

}  // namespace eng
