#pragma once
#include "platform/core/Registry.h"
#include "platform/render/Material.h"

namespace eng {

// Scene-wide look: the ambient light and the sky drawn by cameras that clear to the sky.
struct RenderSettings {
  static void Describe(TypeInfo<RenderSettings>& t);
  static inline Color ambientLight{0.42f, 0.45f, 0.52f, 1.f};
  // The sky's colour is its zenith; the horizon is drawn lighter. A texture name adds clouds ("noise").
  static inline Material skybox{{0.32f, 0.55f, 0.86f, 1.f}, "", {0.f, 0.f}, {1.f, 1.f}};
};

}  // namespace eng
