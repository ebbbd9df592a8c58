#pragma once
// Scrolls one material's texture of its renderer along U or V, by game time since start.
#include "platform/core/Registry.h"

class TextureScroller : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<TextureScroller>& t);

  float AnimationSpeed = 1.f;
  bool front = false;     // scroll V instead of U
  bool backward = false;  // reverses a V scroll
  bool ToLeft = false;    // reverses a U scroll
  int indexValue = 0;
  float offset = 0.f;

  void Update() override;
};
