/*
 * Tracks enabled lights in the shared EnabledList and picks the one that lights the world. Sun
 * rescans the list on each call, so a changed type or intensity counts from the next call without
 * any notification.
 */
#include "platform/render/Light.h"

#include <vector>

#include "platform/core/EnabledList.h"
#include "platform/core/Engine.h"

namespace eng {

void Light::Describe(TypeInfo<Light>& t) {
  t.enumeration<LightType>("LightType", {
      {"Spot", LightType::Spot}, {"Directional", LightType::Directional}, {"Point", LightType::Point}})
      .field("type", &Light::type)
      .field("color", &Light::color).field("intensity", &Light::intensity).field("range", &Light::range);
}

void Light::OnEnable() { EnabledList<Light>::Add(this); }
void Light::OnDisable() { EnabledList<Light>::Remove(this); }

Light* Light::Sun() {
  static std::vector<Light*> lights;  // kept for its capacity: asked every frame
  EnabledList<Light>::Collect(lights);
  // Stays null when no directional light is found. The tie rule below makes the result independent
  // of the order of enabling.
  Light* best = nullptr;
  for (Light* l : lights) {
    if (l->type != LightType::Directional) continue;
    // Of equally bright ones, the first in hierarchy order.
    if (!best || l->intensity > best->intensity ||
        (l->intensity == best->intensity && Transform::HierarchyBefore(l->transform(), best->transform())))
      best = l;
  }
  return best;
}

}  // namespace eng
