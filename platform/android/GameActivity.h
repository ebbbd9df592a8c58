#pragma once
// The game's activity on the emulated phone. A full-screen ad or a kit web page is an activity of its
// own in front of it: while one shows, the game is paused (no frames, game time stands still), and
// the components hear OnApplicationPause on the way out and back.
namespace eng::android {

class GameActivity {
 public:
  // Whether another activity covers the game now.
  static bool Covered();
  // One frame of the device, dt seconds of wall time since the last one. Returns whether the game
  // runs a frame; then step is its step: gameDt, the time since the game's last frame, at most cap in
  // the first frame after a pause. While paused, only the covering ad's clock and the toasts advance,
  // and the back key closes a kit page.
  static bool Frame(float dt, float gameDt, float cap, float& step);
};

}  // namespace eng::android
