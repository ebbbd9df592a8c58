#pragma once
// Work handed to the main thread by other threads (the ad network client's events). The engine runs it
// at one fixed point of each frame, after the modules' animation step and before LateUpdate.
#include <functional>
#include <memory>

namespace eng {

class MainThread {
 public:
  // From any thread.
  static void Post(std::function<void()> task);
  // Main thread: runs, in order, what was posted before the call; what those tasks post waits for the
  // next call.
  static void Drain();
  // Drops what is pending (engine teardown).
  static void Clear();
  static bool IsCurrent();

  // A handler for another thread: calling it posts f to the main thread.
  static std::function<void()> Handoff(std::function<void()> f);
  // The same, and f is dropped on the main thread when alive has expired by then (its receiver is gone).
  static std::function<void()> Handoff(std::weak_ptr<void> alive, std::function<void()> f);
};

}  // namespace eng
