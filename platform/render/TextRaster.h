#pragma once
// Text to pixels through SDL_ttf with the DejaVu fonts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextBitmap {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // white glyphs, coverage in alpha; rows from the top
};

// Text from outside may be of any length: a bitmap never grows past maxTextureSize on either side, and
// a text given a box is cut, before it is shaped, to what can show in it, so a long text costs no more
// than the box holds.
class TextRaster {
 public:
  enum class Align { Left, Center, Right };
  // false when the fonts cannot be opened.
  static bool Init(std::string& err);
  static void Shutdown();
  // Largest side of a bitmap: the driver's limit once known (SetDriverMaxTextureSize), under a cap
  // of our own.
  static constexpr int kMaxTextureCap = 4096;
  static void SetDriverMaxTextureSize(int px);
  static int maxTextureSize();

  // Renders text at px pixels; wrapWidth > 0 breaks lines to fit it. Newlines always break.
  // boxHeight > 0: lines past the box (and one more, which may still show in part) are not drawn.
  static bool Render(const std::string& text, int px, bool bold, int wrapWidth, Align align, TextBitmap& out,
                     int boxHeight = 0);
  // Size the text would take, without rendering, under the same limits.
  static bool Measure(const std::string& text, int px, bool bold, int wrapWidth, int& w, int& h, int boxHeight = 0);
  // The start of text that can show at px within the limits above (a prefix, whole code points).
  static std::string_view Visible(std::string_view text, int px, bool bold, int wrapWidth, int boxHeight);
};

}  // namespace eng
