#pragma once
// Builds the object's mesh as a flat strip through centre points (local space), so scene data can
// lay a road out as a list of points instead of a mesh.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

class RoadStrip : public Component {
 public:
  static void Describe(TypeInfo<RoadStrip>& t);

  std::vector<Vector3> points;
  float width = 8.f;
  float textureLength = 10.f;  // length of road per repeat of the texture

  // Puts the strip into the MeshFilter (added when missing).
  void Build();
  void Awake() override { Build(); }
};

}  // namespace eng
