#pragma once
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/render/Mesh.h"

namespace eng {

// The shape a MeshRenderer draws: a primitive named in the scene file, or a mesh set in code.
class MeshFilter : public Component {
 public:
  static void Describe(TypeInfo<MeshFilter>& t);
  std::shared_ptr<Mesh> mesh;
};

}  // namespace eng
