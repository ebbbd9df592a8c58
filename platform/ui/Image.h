#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace eng {

// A picture (by texture name) over the rectangle; Filled shows only fillAmount of it.
class Image : public Graphic {
 public:
  static void Describe(TypeInfo<Image>& t);

  enum class Type { Simple, Sliced, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial360 };
  // Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top. Radial360: 0 bottom, 1 right, 2 top,
  // 3 left (the edge the fill grows from, clockwise).
  enum FillOrigin { Left = 0, Right = 1, Bottom = 0, Top = 1 };

  std::string sprite;  // texture name; empty draws the plain colour
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  bool preserveAspect = false;

  // 0..1; values outside are clamped, also when the stored field was set out of range from a file.
  float fillAmount() const;
  void SetFillAmount(float v);

 private:
  float fillAmount_ = 1.f;
};

}  // namespace eng
