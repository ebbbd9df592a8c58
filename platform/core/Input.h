#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"

namespace eng {

enum class KeyCode {
  None, Escape, Space, Return, Up, Down, Left, Right, LeftShift, F12,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Count
};
// "Escape", "Space", "Z", "Up", "3" ... ; KeyCode::None when unknown.
KeyCode KeyFromName(std::string_view name);

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
struct Touch {
  int fingerId = 0;
  Vector2 position{0.f};  // screen pixels, origin bottom-left
  Vector2 deltaPosition{0.f};
  TouchPhase phase = TouchPhase::Began;
};

// Input state of the current frame. The runner (window or script) feeds it before each frame.
class Input {
 public:
  static bool GetKey(KeyCode k);
  static bool GetKeyDown(KeyCode k);
  static bool GetKeyUp(KeyCode k);
  // "Horizontal" and "Vertical" from the arrow keys and A/D/W/S, smoothed as the engine does; others 0.
  static float GetAxis(std::string_view name);
  static float GetAxisRaw(std::string_view name);

  // Primary pointer (mouse or first finger), screen pixels with origin bottom-left.
  static Vector2 mousePosition();
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  // Wheel turns of this frame (y up away from the player, x right), in wheel steps.
  static Vector2 mouseScrollDelta();

  static int touchCount();
  static Touch GetTouch(int i);
  static const std::vector<Touch>& touches();
  static bool multiTouchEnabled;

  // Device tilt (tests and the player may set it).
  static Vector3 acceleration;

  // --- feeding (runner side) ---
  // Call once per frame before the engine step: turns what was fed since the last frame into this
  // frame's "down"/"up" edges. A press and release fed between two frames still counts as down.
  static void BeginFrame();
  static void SetKey(KeyCode k, bool held);
  static void SetPointer(Vector2 pos, bool down);
  static void AddScroll(Vector2 steps);
  // This frame's touches. On a touch screen the primary pointer follows the first finger: a finger
  // that goes down while no finger drives the pointer moves it there and presses button 0, its moves
  // move it and its lift releases the button.
  static void SetTouches(std::vector<Touch> t);
  // A touch screen's finger events as the device reports them (its own finger ids, screen pixels),
  // between two frames. FlushFingers, once per frame, makes them the frame's touches: new fingers
  // Began, moved ones Moved, resting ones Stationary, lifted ones Ended for one frame; finger ids are
  // small and reused, as a phone gives them.
  static void FingerDown(int64_t deviceFinger, Vector2 pos);
  static void FingerMove(int64_t deviceFinger, Vector2 pos);
  static void FingerUp(int64_t deviceFinger, Vector2 pos);
  static void FlushFingers();
  static void SetScreenSize(int w, int h);
  static Vector2 screenSize();
  static void Reset();
  static void AdvanceAxes(float dt);  // called by Engine::Step with the unscaled frame step
};

struct Screen {
  static int width();
  static int height();
};

}  // namespace eng
