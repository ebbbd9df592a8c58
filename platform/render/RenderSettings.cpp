/*
 * Registers the ambient light and sky as static fields, one value scene-wide.
 */
#include "platform/render/RenderSettings.h"

namespace eng {

void RenderSettings::Describe(TypeInfo<RenderSettings>& t) {
  t.static_field("ambientLight", &RenderSettings::ambientLight).static_field("skybox", &RenderSettings::skybox);
}

}  // namespace eng
