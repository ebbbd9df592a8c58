/*
 * Flattens its own transform tree into a static list when it wakes.
 */
#include "gameplay/WaypointCam.h"

void WaypointCam::Describe(eng::TypeInfo<WaypointCam>& t) {
  t.field("WaypointsColor", &WaypointCam::WaypointsColor)
      .field("draw", &WaypointCam::draw)
      .static_field("waypoints", &WaypointCam::waypoints);
}

namespace {
// Parents come before their children; an inactive child drops its whole subtree.
void Collect(eng::Transform* t, std::vector<eng::Ptr<eng::Transform>>& out) {
  out.emplace_back(t);
  for (eng::Transform* c : t->children())
    if (c->gameObject()->activeSelf()) Collect(c, out);
}
}  // namespace

void WaypointCam::Awake() {
  std::vector<eng::Ptr<eng::Transform>> list;
  Collect(transform(), list);
  // Replaces the earlier list whole instead of adding to it.
  waypoints = std::move(list);
}
