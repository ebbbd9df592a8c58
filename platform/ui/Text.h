#pragma once
#include <string>

#include "platform/ui/Graphic.h"

namespace eng {

// A text label laid out inside the rectangle.
class Text : public Graphic {
 public:
  static void Describe(TypeInfo<Text>& t);

  enum class Alignment {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight
  };
  enum class FontStyle { Normal, Bold };

  std::string text;
  int fontSize = 14;  // canvas units
  Alignment alignment = Alignment::UpperLeft;
  bool bestFit = false;  // shrink the size until the text fits the rectangle
  FontStyle fontStyle = FontStyle::Normal;
};

}  // namespace eng
