/*
 * Keeps the camera behind and above a target, easing the heading and the position separately. The
 * first frame with a target snaps into place; later frames ease, and both paths send the position
 * through Unblocked before setting it. Without a target the camera stays where it is.
 */
#include "platform/vehicle/FollowCamera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace eng {

namespace {
// Share of the remaining gap to close in dt. The exponential makes it independent of frame rate:
// at rate 4, one step of 0.1 s closes about 33 percent, and so do two of 0.05 s.
float Ease(float rate, float dt) { return 1.f - std::exp(-rate * dt); }
float YawOf(const Transform* t) {
  const Vector3 f = t->forward();
  return std::atan2(f.x, f.z) * math::Rad2Deg;
}
}  // namespace

Vector3 FollowCamera::Unblocked(const Vector3& aim, const Vector3& wanted) const {
  const Vector3 way = wanted - aim;
  const float length = glm::length(way);
  // Too short to give a direction; written negated so that a NaN length returns here too.
  if (!(length > 1e-4f)) return wanted;
  const Vector3 dir = way / length;
  // A few casts at most: each trigger on the way is stepped past.
  Vector3 from = aim;
  float travelled = 0.f;
  RaycastHit hit;
  for (int i = 0; i < 8 && travelled < length; ++i) {
    if (!Physics::Raycast(from, dir, hit, length - travelled, obstacleLayers)) return wanted;
    const float at = travelled + hit.distance;
    // A wall 5 units out with a margin of 0.5 puts the camera at 4.5. The max keeps it from
    // landing behind the aim point when the wall is closer than the margin.
    if (!hit.collider || !hit.collider->isTrigger) return aim + dir * std::max(at - wallMargin, 0.f);
    travelled = at + 0.01f;
    from = aim + dir * travelled;
  }
  return wanted;
}

bool FollowCamera::Resolve() {
  if (!target && findTarget) target = findTarget();
  return target.get() != nullptr;
}

void FollowCamera::SnapToTarget() {
  if (!Resolve()) return;
  // Also resets the eased heading, so the next LateUpdate continues from here and does not swing
  // in from an old angle.
  yaw_ = YawOf(target.get());
  const Vector3 back = math::Euler(0.f, yaw_, 0.f) * Vector3(0, 0, -distance);
  const Vector3 aim = target->position() + Vector3(0, lookHeight, 0);
  transform()->SetPosition(Unblocked(aim, target->position() + back + Vector3(0, height, 0)));
  transform()->LookAt(aim);
  placed_ = true;
}

void FollowCamera::LateUpdate() {
  if (!Resolve()) return;
  if (!placed_) {
    SnapToTarget();
    return;
  }
  const float dt = Time::deltaTime;
  // DeltaAngle takes the short way round: from 350 to 10 degrees is +20, not -340.
  yaw_ += math::DeltaAngle(yaw_, YawOf(target.get())) * Ease(rotationDamping, dt);
  const Vector3 back = math::Euler(0.f, yaw_, 0.f) * Vector3(0, 0, -distance);
  const Vector3 wanted = target->position() + back + Vector3(0, height, 0);
  const Vector3 aim = target->position() + Vector3(0, lookHeight, 0);
  // Eased towards its place, then pulled in at once in front of a wall between it and the bus.
  const Vector3 eased = math::Lerp(transform()->position(), wanted, Ease(positionDamping, dt));
  // The next frame eases from this pulled-in position, so the camera drifts back out gradually
  // once the wall is gone.
  transform()->SetPosition(Unblocked(aim, eased));
  transform()->LookAt(aim);
}

void FollowCamera::Describe(TypeInfo<FollowCamera>& t) {
  t.field("target", &FollowCamera::target)
      .field("distance", &FollowCamera::distance)
      .field("height", &FollowCamera::height)
      .field("lookHeight", &FollowCamera::lookHeight)
      .field("positionDamping", &FollowCamera::positionDamping)
      .field("rotationDamping", &FollowCamera::rotationDamping)
      .field("obstacleLayers", &FollowCamera::obstacleLayers)
      .field("wallMargin", &FollowCamera::wallMargin)
      .method("SnapToTarget", &FollowCamera::SnapToTarget);
}


}  // namespace eng
