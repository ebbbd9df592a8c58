#pragma once
// Text to pixels through SDL_ttf with the DejaVu fonts.
#include <cstdint>
#include <string>
#include <vector>

namespace eng {

struct TextBitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // white glyphs, coverage in alpha; rows from the top
};

class TextRaster {
 public:
  enum class Align { Left, Center, Right };
  // false when the fonts cannot be opened.
  static bool Init(std::string& err);
  static void Shutdown();
  // Renders text at px pixels; wrapWidth > 0 breaks lines to fit it. Newlines always break.
  static bool Render(const std::string& text, int px, bool bold, int wrapWidth, Align align, TextBitmap& out);
  // Size the text would take, without rendering.
  static bool Measure(const std::string& text, int px, bool bold, int wrapWidth, int& w, int& h);
};

}  // namespace eng
