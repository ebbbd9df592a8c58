#pragma once

namespace eng {

// The engine's clocks, written by the engine at the start of each frame.
struct Time {
  static inline float timeScale = 1.f;
  static inline float deltaTime = 0.f;           // this frame's step × timeScale (fixed step inside FixedUpdate)
  static inline float unscaledDeltaTime = 0.f;
  static inline float fixedDeltaTime = 0.02f;
  static inline double time = 0.0;               // game time
  static inline double unscaledTime = 0.0;
  static inline double realtimeSinceStartup = 0.0;
  static inline long long frameCount = 0;
  static void Reset() {
    timeScale = 1.f;
    deltaTime = unscaledDeltaTime = 0.f;
    fixedDeltaTime = 0.02f;
    time = unscaledTime = realtimeSinceStartup = 0.0;
    frameCount = 0;
  }
};

}  // namespace eng
