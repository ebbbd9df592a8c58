#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"
#include "platform/render/Material.h"

namespace eng {

// Draws the object's MeshFilter with its materials (the first is used for the whole mesh; the others
// are kept for code that scrolls or tints them). isVisible follows the cameras' view in the player.
class MeshRenderer : public Component {
 public:
  static void Describe(TypeInfo<MeshRenderer>& t);

  std::vector<Material> materials{Material{}};

  // The first material (one is added when the list is empty).
  Material& material();

  // True while some camera sees the object's bounds (written by the renderer; false headless).
  bool isVisible = false;
  // The renderer reports a change of visibility: OnBecameVisible/OnBecameInvisible on the object.
  void SetVisible(bool visible);
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
