#pragma once
// The immediate-mode GUI: components draw from OnGUI, which the player calls once per drawn frame.
// Coordinates are screen pixels with the origin at the top left.
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  Rect() = default;
  Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
};

class GUI {
 public:
  enum class Kind { Box, Label, Panel };
  struct Command {
    Kind kind;
    Rect rect;
    std::string text;
    Color color{1, 1, 1, 1};
    int fontSize = 14;
    bool centred = false;  // text centred in the rectangle (else from its top left)
    bool rounded = true;   // panels: rounded corners
  };
  // A dark translucent box with its text centred at the top.
  static void Box(const Rect& r, const std::string& text);
  static void Label(const Rect& r, const std::string& text);
  // The player's own overlays: a filled rounded panel, and a label of any size and colour, centred.
  static void Panel(const Rect& r, const Color& c, bool rounded = true);
  static void Label(const Rect& r, const std::string& text, int fontSize, const Color& c);

  // Short messages over everything for a few seconds of real time (links opened, toasts, shares).
  // Headless they are kept and never drawn.
  static void ShowNotice(const std::string& text, float seconds = 3.f);
  static std::vector<std::string> ActiveNotices();
  // Drops the frame's commands and every notice: notices are timed on the clock of the run that
  // showed them, so they must not outlive it.
  static void Reset();

  // --- the player's GUI pass ---
  // Calls OnGUI on every enabled component of the active objects, collecting what they draw.
  static void RunPass();
  static const std::vector<Command>& commands();
  static void Clear();
};

// The quality levels of the player; the game only shows the current one's name.
struct QualitySettings {
  static const std::vector<std::string>& names();
  static int GetQualityLevel();
  static void SetQualityLevel(int level);
};

}  // namespace eng
