#pragma once
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

enum class LightType { Spot = 0, Directional = 1, Point = 2 };

// A light. The world is lit by the brightest enabled directional light (shining along its object's
// forward axis) plus the ambient colour; other lights are switched like any component but add no light.
class Light : public Component {
 public:
  static void Describe(TypeInfo<Light>& t);

  LightType type = LightType::Directional;
  Color color{1.f, 0.96f, 0.88f, 1.f};
  float intensity = 1.f;
  float range = 10.f;

  // The directional light that lights the world now, nullptr when none.
  static Light* Sun();

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
