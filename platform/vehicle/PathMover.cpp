/*
 * Spends a travel budget each frame, speed times delta time, along the legs of the point list, so
 * one frame can finish a leg and carry the rest into the next. StartMoving arms the motion, Update
 * consumes it, and running past the last point either wraps to the first or clears moving_.
 */
#include "platform/vehicle/PathMover.h"

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace eng {

void PathMover::StartMoving() {
  if (points.empty()) return;
  // A call while already moving keeps the current target; after a stop the path begins again at
  // the first point.
  if (!moving_) next_ = 0;
  moving_ = true;
}

void PathMover::Update() {
  if (!moving_) return;
  Transform* t = transform();
  float budget = speed * Time::deltaTime;
  // Several short legs may be passed in one frame; a bound keeps a path of coincident points from
  // spinning.
  for (size_t guard = 4 * points.size() + 4; budget > 0.f && moving_ && guard > 0; --guard) {
    if (next_ >= static_cast<int>(points.size())) {
      if (loop && !points.empty()) next_ = 0;
      else {
        moving_ = false;
        break;
      }
    }
    Transform* p = points[static_cast<size_t>(next_)].get();
    // An empty slot is passed without using any budget.
    if (!p) {
      ++next_;
      continue;
    }
    const Vector3 to = p->position() - t->position();
    const float d = glm::length(to);
    if (faceMotion && d > 1e-4f) t->SetRotation(math::LookRotation(to));
    // With 3 units left and a leg of 2, the object lands on the point and 1 unit goes to the next
    // leg. A zero-length leg also ends here, so the division by d below never sees zero.
    if (d <= budget) {
      t->SetPosition(p->position());
      budget -= d;
      ++next_;
    } else {
      t->SetPosition(t->position() + to * (budget / d));
      budget = 0.f;
    }
  }
}

void PathMover::Describe(TypeInfo<PathMover>& t) {
  t.field("points", &PathMover::points)
      .field("speed", &PathMover::speed)
      .field("faceMotion", &PathMover::faceMotion)
      .field("loop", &PathMover::loop)
      .method("StartMoving", &PathMover::StartMoving)
      .method("StopMoving", &PathMover::StopMoving);
}


}  // namespace eng
