#include "platform/vehicle/AiCarController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/GameObject.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/physics/Rigidbody.h"
#include "platform/vehicle/DriveGate.h"

namespace eng {

namespace {
constexpr float kKmh = 3.6f;
// Speed kept through a turn as a share of the limit: full straight on, this little at 90 degrees.
constexpr float kCornerShare = 0.35f;
// Slower than this (units/s) for kStuckTime seconds while wanting to go is being held up.
constexpr float kStuckSpeed = 1.f;
constexpr float kStuckTime = 1.5f;
constexpr float kBackOffTime = 1.5f;   // seconds of reversing
constexpr float kBackOffSpeed = 4.f;   // units/s, at most
}  // namespace

const WheelSet& AiCarController::Wheels() {
  bool stale = !set_.complete();
  for (size_t i = 0; i < 4 && !stale; ++i) stale = wheels[i].get() && wheels[i].get() != set_.wheel[i].get();
  if (stale) set_ = WheelSet::Resolve(*this, wheels, wheelMeshes);
  return set_;
}

void AiCarController::SetWaypoints(Transform* container) {
  waypointContainer = container;
  path_.clear();
  current_ = -1;
  finished_ = false;
  if (!container || container->childCount() == 0) return;
  for (Transform* c : container->children()) path_.emplace_back(c);

  // Nearest waypoint on the ground plane; its neighbours tell which way the vehicle faces.
  const Vector3 at = transform()->position();
  auto flat = [](Vector3 v) { return Vector3(v.x, 0.f, v.z); };
  int nearest = 0;
  float best = 1e30f;
  for (int i = 0; i < waypointCount(); ++i) {
    const float d = glm::length(flat(path_[static_cast<size_t>(i)]->position() - at));
    if (d < best) best = d, nearest = i;
  }
  const int n = waypointCount();
  const Vector3 prev = path_[static_cast<size_t>(std::max(nearest - 1, 0))]->position();
  const Vector3 next = path_[static_cast<size_t>(std::min(nearest + 1, n - 1))]->position();
  direction_ = glm::dot(flat(next - prev), flat(transform()->forward())) < 0.f ? -1 : 1;
  // Do not turn back for a waypoint already behind.
  const Vector3 local = transform()->InverseTransformPoint(path_[static_cast<size_t>(nearest)]->position());
  lane_ = 0.f;
  if (keepPlacedLane && n > 1) {
    const Vector3 off = at - path_[static_cast<size_t>(nearest)]->position();
    const Vector3 right = RightAt(nearest);
    lane_ = off.x * right.x + off.z * right.z;
  }
  if (local.z < 0.f && n > 1) nearest = std::clamp(nearest + direction_, 0, n - 1);
  current_ = nearest;
}

Vector3 AiCarController::RightAt(int index) const {
  const int n = waypointCount();
  const Transform* a = path_[static_cast<size_t>(std::clamp(index - direction_, 0, n - 1))].get();
  const Transform* b = path_[static_cast<size_t>(std::clamp(index + direction_, 0, n - 1))].get();
  if (!a || !b) return Vector3(0.f);
  Vector3 d = b->position() - a->position();
  d.y = 0.f;
  const float len = glm::length(d);
  return len > 0.f ? Vector3(d.z, 0.f, -d.x) / len : Vector3(0.f);
}

Vector3 AiCarController::Aim(int index) const {
  const Transform* t = path_[static_cast<size_t>(index)].get();
  return lane_ == 0.f ? t->position() : t->position() + RightAt(index) * lane_;
}

bool AiCarController::Passed(int index) const {
  // Past the line through the waypoint across its leg of the track: a vehicle pushed wide, or one
  // whose turning circle is wider than the reach distance, would otherwise circle it for good.
  const int from = index - direction_;
  if (from < 0 || from >= waypointCount()) return false;
  const Transform* a = path_[static_cast<size_t>(from)].get();
  const Transform* b = path_[static_cast<size_t>(index)].get();
  if (!a || !b) return false;
  const Vector3 leg = b->position() - a->position();
  const Vector3 beyond = transform()->position() - Aim(index);
  return leg.x * beyond.x + leg.z * beyond.z > 0.f;
}

bool AiCarController::FindTrack() {
  if (!path_.empty()) return true;
  Transform* c = waypointContainer.get();
  if (!c && !waypointContainerName.empty())
    if (GameObject* go = GameObject::Find(waypointContainerName)) c = go->transform();
  if (c) SetWaypoints(c);
  return !path_.empty();
}

void AiCarController::Start() {
  body_ = GetComponent<Rigidbody>();
  Wheels();
  FindTrack();
}

void AiCarController::FixedUpdate() {
  const WheelSet& ws = Wheels();
  if (DriveGate::AiBlocked()) {
    if (!released_) ws.Release();
    released_ = true;
    return;
  }
  released_ = false;
  if (!FindTrack() || finished_) {
    ws.Hold(brakeTorque);
    return;
  }
  Transform* target = path_[static_cast<size_t>(current_)].get();
  if (!target) {
    // The track lost a waypoint: read it again.
    path_.clear();
    ws.Hold(brakeTorque);
    return;
  }
  Vector3 local = transform()->InverseTransformPoint(Aim(current_));
  if (std::hypot(local.x, local.z) < reachDistance || Passed(current_)) {
    int next = current_ + direction_;
    if (next < 0 || next >= waypointCount()) {
      if (!loop) {
        finished_ = true;
        ws.Hold(brakeTorque);
        return;
      }
      next = direction_ > 0 ? 0 : waypointCount() - 1;
    }
    current_ = next;
    if (path_[static_cast<size_t>(current_)].get()) local = transform()->InverseTransformPoint(Aim(current_));
  }

  const float bearing = std::atan2(local.x, local.z) * math::Rad2Deg;
  const float steer = math::Clamp(bearing, -maxSteerAngle, maxSteerAngle);
  const float turn = math::Clamp01(std::abs(bearing) / 90.f);
  const float wanted = speedLimit / kKmh * math::Lerp(1.f, kCornerShare, turn);
  Rigidbody* rb = body_.get();
  if (!rb) body_ = rb = GetComponent<Rigidbody>();
  const float forward = rb ? glm::dot(rb->velocity(), transform()->forward()) : 0.f;
  // Held against something (a car across the lane, a wall after a knock): back off with the wheels
  // turned the other way, so the nose swings towards the track, then drive on.
  const float dt = Time::fixedDeltaTime;
  if (backingOff_ > 0.f) {
    backingOff_ -= dt;
    ws.Drive(forward > -kBackOffSpeed ? -motorTorque : 0.f, 0.f, -steer);
    return;
  }
  blocked_ = wanted > 2.f * kStuckSpeed && forward < kStuckSpeed ? blocked_ + dt : 0.f;
  if (blocked_ > kStuckTime) {
    blocked_ = 0.f;
    backingOff_ = kBackOffTime;
  }
  float motor = 0.f, brake = 0.f;
  if (forward < wanted) motor = motorTorque * math::Clamp((wanted - forward) / 3.f, 0.2f, 1.f);
  else if (forward > wanted + 1.5f) brake = brakeTorque * math::Clamp((forward - wanted) / 5.f, 0.1f, 1.f);
  ws.Drive(motor, brake, steer);
}

void AiCarController::LateUpdate() { Wheels().PlaceMeshes(); }

void AiCarController::OnDisable() { Wheels().Hold(brakeTorque); }

void AiCarController::Describe(TypeInfo<AiCarController>& t) {
  t.field("wheels", &AiCarController::wheels)
      .field("wheelMeshes", &AiCarController::wheelMeshes)
      .field("waypointContainer", &AiCarController::waypointContainer)
      .field("waypointContainerName", &AiCarController::waypointContainerName)
      .field("speedLimit", &AiCarController::speedLimit)
      .field("motorTorque", &AiCarController::motorTorque)
      .field("brakeTorque", &AiCarController::brakeTorque)
      .field("maxSteerAngle", &AiCarController::maxSteerAngle)
      .field("reachDistance", &AiCarController::reachDistance)
      .field("loop", &AiCarController::loop)
      .field("keepPlacedLane", &AiCarController::keepPlacedLane);
}


}  // namespace eng
