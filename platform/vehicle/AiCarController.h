#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/vehicle/WheelSet.h"

namespace eng {

class Rigidbody;
template <class T>
class TypeInfo;

// Drives a vehicle along the children of a waypoint container, in order, under a speed limit.
// Switched off (disabled), it holds the vehicle on its brakes.
class AiCarController : public Component {
 public:
  std::array<Ptr<WheelCollider>, 4> wheels;  // front left, front right, rear left, rear right
  std::array<Ptr<Transform>, 4> wheelMeshes;
  // The track; when not set, the first active object of this name is used (a placed vehicle
  // cannot point into the scene it is placed in).
  Ptr<Transform> waypointContainer;
  std::string waypointContainerName = "Waypoints";
  float speedLimit = 100.f;      // km/h
  float motorTorque = 1500.f;    // per wheel at full throttle
  float brakeTorque = 3000.f;    // per wheel at full brake
  float maxSteerAngle = 30.f;    // degrees
  float reachDistance = 6.f;     // a waypoint this close (on the ground plane) is passed
  bool loop = false;             // after the last waypoint, start over; else stop there
  // Drive the track at the sideways offset the vehicle was placed at (a lane beside the track's
  // own), rather than on the track itself.
  bool keepPlacedLane = false;

  // Index of the waypoint being driven to; -1 before the track is found.
  int currentWaypoint() const { return current_; }
  int waypointCount() const { return static_cast<int>(path_.size()); }
  bool finished() const { return finished_; }
  // Drives this track from the waypoint nearest ahead of the vehicle, in the direction it faces.
  void SetWaypoints(Transform* container);

  void Start() override;
  void FixedUpdate() override;
  void LateUpdate() override;
  void OnDisable() override;

  static void Describe(TypeInfo<AiCarController>& t);

 private:
  const WheelSet& Wheels();
  bool FindTrack();
  bool Passed(int index) const;
  // Where the vehicle aims for waypoint index: the waypoint, moved by the lane offset to the right
  // of the direction of travel there.
  Vector3 Aim(int index) const;
  Vector3 RightAt(int index) const;
  WheelSet set_;
  Ptr<Rigidbody> body_;
  std::vector<Ptr<Transform>> path_;
  int current_ = -1;
  int direction_ = 1;  // +1 along the children's order, -1 against it
  float lane_ = 0.f;   // units to the right of the track, with keepPlacedLane
  bool finished_ = false;
  bool released_ = false;
  float blocked_ = 0.f;     // seconds held up so far
  float backingOff_ = 0.f;  // seconds of reversing left
};

}  // namespace eng
