#pragma once
#include "platform/core/Math.h"

namespace eng {

// Where a turned UI rectangle's own upright box lands on screen. The box has its bottom-left corner at
// (0, 0) and its sides in screen pixels, so slices, fills and text are laid out as if upright and
// then carried onto the rectangle's corners.
struct UiFrame {
  Vector2 origin{0.f};  // the rectangle's own bottom-left corner on screen
  Vector2 ex{1.f, 0.f};  // one box pixel along the box's x, on screen
  Vector2 ey{0.f, 1.f};  // one box pixel along the box's y, on screen

  Vector2 Map(Vector2 boxPx) const { return origin + ex * boxPx.x + ey * boxPx.y; }

  // From screen corners in the order bottom-left, bottom-right, top-right, top-left (as
  // Canvas::ScreenCorners gives them). false when they still make an upright rectangle, or collapse
  // to nothing: those draw straight from their bounds, as unturned UI always has. Otherwise boxSize
  // is the box's size in pixels (a side may be 0: nothing to draw).
  static bool FromCorners(const Vector2 (&corners)[4], UiFrame& frame, Vector2& boxSize);

  // Cuts the span [x0, x1], textured [u0, u1], to [lo, hi], the texture coordinates following;
  // false when nothing of it is left.
  static bool ClipSpan(float& x0, float& x1, float& u0, float& u1, float lo, float hi);
};

}  // namespace eng
