#include "platform/vehicle/FollowCamera.h"

#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace eng {

namespace {
float Ease(float rate, float dt) { return 1.f - std::exp(-rate * dt); }
float YawOf(const Transform* t) {
  const Vector3 f = t->forward();
  return std::atan2(f.x, f.z) * math::Rad2Deg;
}
}  // namespace

bool FollowCamera::Resolve() {
  if (!target && findTarget) target = findTarget();
  return target.get() != nullptr;
}

void FollowCamera::SnapToTarget() {
  if (!Resolve()) return;
  yaw_ = YawOf(target.get());
  const Vector3 back = math::Euler(0.f, yaw_, 0.f) * Vector3(0, 0, -distance);
  const Vector3 aim = target->position() + Vector3(0, lookHeight, 0);
  transform()->SetPosition(target->position() + back + Vector3(0, height, 0));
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
  yaw_ += math::DeltaAngle(yaw_, YawOf(target.get())) * Ease(rotationDamping, dt);
  const Vector3 back = math::Euler(0.f, yaw_, 0.f) * Vector3(0, 0, -distance);
  const Vector3 wanted = target->position() + back + Vector3(0, height, 0);
  transform()->SetPosition(math::Lerp(transform()->position(), wanted, Ease(positionDamping, dt)));
  transform()->LookAt(target->position() + Vector3(0, lookHeight, 0));
}

void FollowCamera::Describe(TypeInfo<FollowCamera>& t) {
  t.field("target", &FollowCamera::target)
      .field("distance", &FollowCamera::distance)
      .field("height", &FollowCamera::height)
      .field("lookHeight", &FollowCamera::lookHeight)
      .field("positionDamping", &FollowCamera::positionDamping)
      .field("rotationDamping", &FollowCamera::rotationDamping)
      .method("SnapToTarget", &FollowCamera::SnapToTarget);
}

REGISTER_TYPE(FollowCamera)

}  // namespace eng
