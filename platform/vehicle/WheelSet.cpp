/*
 * Fills a set of four wheels from the ones given or, when none is given, from the colliders under
 * the owner, then hands torques and steering to them and copies their poses to the meshes. Drive
 * and PlaceMeshes skip empty slots, so a partial set still works; complete tells whether all four
 * wheels are there.
 */
#include "platform/vehicle/WheelSet.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace eng {

WheelSet WheelSet::Resolve(const Component& owner, const std::array<Ptr<WheelCollider>, 4>& wheels,
                           const std::array<Ptr<Transform>, 4>& meshes) {
  WheelSet s;
  bool any = false;
  for (size_t i = 0; i < 4; ++i) {
    s.wheel[i] = wheels[i];
    s.mesh[i] = meshes[i];
    any = any || wheels[i];
  }
  // One wheel set by hand is enough to skip the search; the other slots then stay as given.
  if (any) return s;
  std::vector<WheelCollider*> found = owner.gameObject()->GetComponentsInChildren<WheelCollider>(true);
  // With too few colliders the wheels stay empty, but the meshes are kept.
  if (found.size() < 4) return s;
  found.resize(4);
  const Transform* body = owner.transform();
  auto local = [&](WheelCollider* w) { return body->InverseTransformPoint(w->transform()->position()); };
  // Front pair first, then each pair left to right.
  std::sort(found.begin(), found.end(), [&](WheelCollider* a, WheelCollider* b) { return local(a).z > local(b).z; });
  // The smaller local x is the left side: a pair at 0.8 and -0.8 is swapped, which gives the order
  // of the enum.
  for (size_t pair = 0; pair < 4; pair += 2)
    if (local(found[pair]).x > local(found[pair + 1]).x) std::swap(found[pair], found[pair + 1]);
  for (size_t i = 0; i < 4; ++i) s.wheel[i] = found[i];
  return s;
}

bool WheelSet::complete() const {
  return std::all_of(wheel.begin(), wheel.end(), [](const Ptr<WheelCollider>& w) { return w.get() != nullptr; });
}

void WheelSet::Drive(float motorTorque, float brakeTorque, float steerAngle, float rearBrake) const {
  for (size_t i = 0; i < 4; ++i) {
    WheelCollider* w = wheel[i].get();
    if (!w) continue;
    w->motorTorque = motorTorque;
    const bool front = i == FrontLeft || i == FrontRight;
    // The rear wheels take the larger brake, not the sum: 300 with a rear brake of 500 gives 300
    // in front and 500 behind.
    w->brakeTorque = front ? brakeTorque : std::max(brakeTorque, rearBrake);
    if (front) w->steerAngle = steerAngle;
  }
}

void WheelSet::PlaceMeshes() const {
  for (size_t i = 0; i < 4; ++i) {
    WheelCollider* w = wheel[i].get();
    Transform* m = mesh[i].get();
    if (!w || !m) continue;
    Vector3 p;
    Quaternion q;
    w->GetWorldPose(p, q);
    m->SetPosition(p);
    m->SetRotation(q);
  }
}

}  // namespace eng
