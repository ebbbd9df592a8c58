/*
 * Registers the strip's fields by name and builds the object's mesh from them.
 */
#include "platform/render/RoadStrip.h"

#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace eng {

void RoadStrip::Describe(TypeInfo<RoadStrip>& t) {
  t.field("points", &RoadStrip::points).field("width", &RoadStrip::width).field("textureLength", &RoadStrip::textureLength);
}

void RoadStrip::Build() {
  auto* filter = GetComponent<MeshFilter>();
  if (!filter) filter = gameObject()->AddComponent<MeshFilter>();
  // Replaces whatever mesh the filter held; later changes to the fields need another Build.
  filter->mesh = Mesh::Strip(points, width, textureLength);
}

}  // namespace eng
