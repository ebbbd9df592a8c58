#pragma once
// The player's SDL window with its OpenGL 3.3 core context, and its events turned into eng::Input.
#include <string>

struct SDL_Window;

namespace eng {

class Window {
 public:
  ~Window();
  // false with err when no window or GL 3.3 context can be made (no display, no GL driver).
  bool Open(const std::string& title, int width, int height, bool fullscreen, std::string& err);
  void Close();

  // Handles the pending events. feedInput: keys, mouse and touches go to eng::Input (off while a
  // script drives). Returns false once the window was asked to close.
  bool Pump(bool feedInput);
  void Swap();
  // Whether swapping waits for the display's refresh (on by default).
  void SetVsync(bool on);

  // Size of the drawing surface in pixels.
  int width() const { return drawW_; }
  int height() const { return drawH_; }
  // The display's refresh rate (60 when unknown).
  int refreshRate() const;
  // F12 was pressed since the last call.
  bool TakeScreenshotRequest();
  // Where the left mouse button was last released since the last call (drawing pixels from the
  // top left), whether or not input goes to the game: the player's own overlays take clicks.
  bool TakeClick(float& x, float& y);

 private:
  void UpdateSize();
  SDL_Window* window_ = nullptr;
  void* gl_ = nullptr;
  int drawW_ = 0, drawH_ = 0, winW_ = 0, winH_ = 0;
  bool screenshot_ = false;
  bool clicked_ = false;
  float clickX_ = 0, clickY_ = 0;
};

}  // namespace eng
