#pragma once
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/physics/Physics.h"

namespace eng {

template <class T>
class TypeInfo;

// Follows a vehicle from behind and above, easing into place and turning with it.
class FollowCamera : public Component {
 public:
  Ptr<Transform> target;
  float distance = 8.f;          // behind the target
  float height = 3.f;            // above the target
  float lookHeight = 1.2f;       // aim this far above the target's origin
  float positionDamping = 4.f;   // per second
  float rotationDamping = 3.f;   // per second
  // What the camera may not pass through, seen from the aim point: scenery. Vehicles stay out of
  // it (a mask without their layers), triggers are seen through.
  int obstacleLayers = Physics::kDefaultRaycastLayers;
  float wallMargin = 0.5f;       // kept between the camera and a wall

  // Asked for a target each frame the camera has none (the game points it at the player's car).
  static inline std::function<Transform*()> findTarget;

  // Straight to the resting place behind the target, without easing.
  void SnapToTarget();

  void LateUpdate() override;

  static void Describe(TypeInfo<FollowCamera>& t);

 private:
  bool Resolve();
  // Where the camera may stand on the way from aim to wanted.
  Vector3 Unblocked(const Vector3& aim, const Vector3& wanted) const;
  float yaw_ = 0.f;
  bool placed_ = false;
};

}  // namespace eng
