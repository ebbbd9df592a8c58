#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/render/Material.h"

namespace eng {

// On a camera's object: that camera draws this sky instead of RenderSettings::skybox.
class Skybox : public Component {
 public:
  static void Describe(TypeInfo<Skybox>& t);
  Material material{{0.32f, 0.55f, 0.86f, 1.f}, "", {0.f, 0.f}, {1.f, 1.f}};
};

}  // namespace eng
