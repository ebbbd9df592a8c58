#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

enum class TextAnchor3D { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

// Text in the world, facing along the object's back (readable by a camera in front of it).
class TextMesh : public Component {
 public:
  static void Describe(TypeInfo<TextMesh>& t);
  std::string text;
  Color color{1, 1, 1, 1};
  int fontSize = 48;            // glyph detail in pixels
  float characterSize = 0.1f;   // world height of one line = fontSize × characterSize / 10
  TextAnchor3D anchor = TextAnchor3D::MiddleCenter;
  bool bold = true;
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace eng
