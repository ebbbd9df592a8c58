#pragma once
// Holder of the fly-through points: on creation it lists itself and its active descendants for
// every FlyCam of the scene.
#include <vector>

#include "platform/core/Registry.h"

class WaypointCam : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<WaypointCam>& t);

  static inline std::vector<eng::Ptr<eng::Transform>> waypoints;
  eng::Color WaypointsColor{1.f, 0.f, 0.f, 1.f};
  bool draw = true;  // editor markers only

  void Awake() override;
};
