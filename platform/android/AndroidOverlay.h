#pragma once
// What the emulated device shows over the game in the window player: the long toast near the bottom
// and the kit's web-view pages (more games, exit) with the controls that make the page call back.
namespace eng::android {

class AndroidOverlay {
 public:
  // Draws the current toast and page, if any (inside the renderer's overlay pass).
  void Draw(int width, int height);
  // A click in window pixels; true when a page took it (the game underneath gets nothing then).
  bool Click(float x, float y);
  // Whether a page covers the game.
  static bool PageShown();

 private:
  void Layout(int width, int height);
  float close_[4]{}, quit_[4]{};
};

}  // namespace eng::android
