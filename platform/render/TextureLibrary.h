#pragma once
// Named textures made in code at first use (there are no image files): surfaces for the world
// ("asphalt", "road", "grass", "checker", ...), shapes for the UI ("ui_panel", "ui_button", ...) and
// the pictures of the promoted games ("game_icon_N", "game_banner_N", the banner with its title).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct TextureImage {
  std::string name;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // rows from the top
  bool repeat = true;         // tiles (world surfaces) or clamps (UI shapes)
  // Nine-slice border in pixels for sliced UI images (0: none).
  int border = 0;
};

class TextureLibrary {
 public:
  // nullptr when the name is unknown.
  static const TextureImage* Get(std::string_view name);
  static bool Has(std::string_view name);
  static const std::vector<std::string>& Names();
  static std::string KnownNames();  // comma separated, for error texts
};

}  // namespace eng
