/*
 * Each frame turns the camera towards one point of WaypointCam's shared list, moves it along its
 * own forward direction and then decides whether to go on to the next point.
 */
#include "gameplay/FlyCam.h"

#include "gameplay/WaypointCam.h"
#include "platform/core/Time.h"

void FlyCam::Describe(eng::TypeInfo<FlyCam>& t) {
  t.field("rotateSpeed", &FlyCam::rotateSpeed)
      .field("moveSpeed", &FlyCam::moveSpeed)
      .field("magnitudeMax", &FlyCam::magnitudeMax)
      // Set by the fly step; registered so a script can follow the flight.
      .field("currentWaypoint", &FlyCam::currentWaypoint);
}

void FlyCam::Update() {
  auto& points = WaypointCam::waypoints;
  if (points.empty()) return;
  // The list is shared and can change between frames, so an index outside it restarts at the first
  // point.
  if (currentWaypoint < 0 || currentWaypoint >= static_cast<int>(points.size())) currentWaypoint = 0;
  eng::Transform* point = points[static_cast<size_t>(currentWaypoint)].get();
  if (!point) return;  // its scene has been unloaded
  eng::Transform* self = transform();
  const float dt = eng::Time::deltaTime;
  const eng::Vector3 p = point->position();
  // Measured before the turn and the move, so the arrival test below uses the distance at the
  // start of the frame.
  const eng::Vector3 local = self->InverseTransformPoint(p);
  const eng::Vector3 toPoint = p - self->position();
  // A zero vector has no direction to look along.
  if (glm::length(toPoint) > 0.f)
    self->SetRotation(eng::math::Slerp(self->rotation(), eng::math::LookRotation(toPoint), dt * rotateSpeed));
  self->SetPosition(self->position() + self->forward() * moveSpeed * dt);
  if (glm::length(local) < magnitudeMax && ++currentWaypoint >= static_cast<int>(points.size())) currentWaypoint = 0;
}
