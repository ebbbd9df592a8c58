/*
 * Derives a turned rectangle's axes from its corners, and trims textured spans laid out in that
 * box.
 */
#include "platform/render/UiFrame.h"

#include <cmath>

namespace eng {

bool UiFrame::FromCorners(const Vector2 (&q)[4], UiFrame& frame, Vector2& boxSize) {
  // Pixels: far under anything visible, and over the rounding of unturned transforms.
  constexpr float kEps = 1e-3f;
  const Vector2 x = q[1] - q[0], y = q[3] - q[0];
  // A rectangle turned by 180 degrees also has level sides, but its negative x.x keeps it here.
  if (std::fabs(x.y) <= kEps && std::fabs(y.x) <= kEps && x.x >= 0.f && y.y >= 0.f) return false;
  boxSize = Vector2(glm::length(x), glm::length(y));
  frame.origin = q[0];
  frame.ex = boxSize.x > 0.f ? x / boxSize.x : Vector2(0.f);
  frame.ey = boxSize.y > 0.f ? y / boxSize.y : Vector2(0.f);
  return true;
}

bool UiFrame::ClipSpan(float& x0, float& x1, float& u0, float& u1, float lo, float hi) {
  if (x1 <= x0 || hi <= lo || x1 <= lo || x0 >= hi) return false;
  // Both cuts share this slope: 0..10 textured 0..1, cut to 2..8, gives 0.2..0.8.
  const float du = (u1 - u0) / (x1 - x0);
  if (x0 < lo) u0 += (lo - x0) * du, x0 = lo;
  if (x1 > hi) u1 -= (x1 - hi) * du, x1 = hi;
  return true;
}

}  // namespace eng
