#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace eng {

// A texture drawn over the rectangle through a UV window.
class RawImage : public Graphic {
 public:
  static void Describe(TypeInfo<RawImage>& t);

  std::string texture;           // texture name; empty draws the plain colour
  Vector4 uvRect{0.f, 0.f, 1.f, 1.f};  // x, y, width, height in UV space
};

}  // namespace eng
