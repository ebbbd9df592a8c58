/*
 * Defines a move-only coroutine type that owns its frame, and three awaitables that say when it
 * wants to go on. A co_await suspends at once, after storing the wait kind and the seconds in the
 * promise; whoever holds the handle reads them there and decides when to resume. Nothing here
 * keeps time or resumes a routine.
 */
#pragma once
// Resumable routines as C++20 coroutines:
//   Routine Foo(float wait) { co_await Wait(wait); ... }
// started with Component::StartRoutine. Awaitables: Wait (game time), WaitRealtime, NextFrame.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace eng {

enum class WaitKind : uint8_t { None, GameTime, Realtime, Frame };

class Routine {
 public:
  struct promise_type {
    WaitKind wait = WaitKind::None;
    double seconds = 0;  // requested wait
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Staying suspended at the end keeps the frame alive, so done() can still be asked after the
    // last resume; the frame is then freed only by destroy().
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : h_(h) {}
  Routine(Routine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      if (h_) h_.destroy();
      h_ = std::exchange(o.h_, {});
    }
    return *this;
  }
  ~Routine() {
    if (h_) h_.destroy();
  }
  // Hands the frame over without destroying it: h_ becomes null, so the destructor does nothing,
  // and the caller has to call destroy().
  Handle Release() { return std::exchange(h_, {}); }

 private:
  Handle h_;
};

// Identifies a started routine (0: none).
using RoutineHandle = uint64_t;

struct Wait {
  explicit Wait(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitKind::GameTime;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct WaitRealtime {
  explicit WaitRealtime(double s) : seconds(s) {}
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitKind::Realtime;
    h.promise().seconds = seconds;
  }
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const noexcept {
    h.promise().wait = WaitKind::Frame;
    h.promise().seconds = 0;
  }
  void await_resume() const noexcept {}
};

}  // namespace eng
