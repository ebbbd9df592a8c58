#pragma once
// The app sent to the background and back, as a phone does when another activity covers it. While
// paused the runner steps no frame; the first step after a pause is capped, so game time does not
// jump by the time spent away.
namespace eng {

class ApplicationPause {
 public:
  // Calls OnApplicationPause(paused) on every enabled component of an active object in the loaded
  // scenes, in hierarchy order. A repeated state calls nothing.
  static void Set(bool paused);
  static bool paused() { return paused_; }
  // The step of the frame after a pause: at most cap seconds. Other frames keep theirs.
  static float Step(float step, float cap);
  static void Reset() { paused_ = resumed_ = false; }

 private:
  static inline bool paused_ = false;
  static inline bool resumed_ = false;  // the next step is the first after a pause
};

}  // namespace eng
