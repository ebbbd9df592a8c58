#include "platform/render/Light.h"

#include "platform/core/Engine.h"

namespace eng {

void Light::Describe(TypeInfo<Light>& t) {
  t.enumeration<LightType>("LightType", {
      {"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}})
      .field("type", &Light::type)
      .field("color", &Light::color).field("intensity", &Light::intensity).field("range", &Light::range);
}

Light* Light::Sun() {
  Light* best = nullptr;
  for (Light* l : FindObjectsOfType<Light>())
    if (l->enabled() && l->type == LightType::Directional && (!best || l->intensity > best->intensity)) best = l;
  return best;
}

}  // namespace eng
