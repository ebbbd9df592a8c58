#pragma once
// Fly-through camera: flies forward at a constant speed while turning towards the current point of
// the shared waypoint list, moving on to the next point (looping) when near.
#include "platform/core/Registry.h"

class FlyCam : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<FlyCam>& t);

  int currentWaypoint = 0;
  float rotateSpeed = 1.f;
  float moveSpeed = 10.f;
  float magnitudeMax = 10.f;

  void Update() override;
};
