#include "platform/render/UiFrame.h"

#include <cmath>

namespace eng {

bool UiFrame::FromCorners(const Vector2 (&q)[4], UiFrame& frame, Vector2& boxSize) {
  // Pixels: far under anything visible, and over the rounding of unturned transforms.
  constexpr float kEps = 1e-3f;
  const Vector2 x = q[1] - q[0], y = q[3] - q[0];
  if (std::fabs(x.y) <= kEps && std::fabs(y.x) <= kEps && x.x >= 0.f && y.y >= 0.f) return false;
  boxSize = Vector2(glm::length(x), glm::length(y));
  frame.origin = q[0];
  frame.ex = boxSize.x > 0.f ? x / boxSize.x : Vector2(0.f);
  frame.ey = boxSize.y > 0.f ? y / boxSize.y : Vector2(0.f);
  return true;
}

}  // namespace eng
