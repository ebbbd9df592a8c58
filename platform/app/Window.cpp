/*
 * Owns an SDL window with its OpenGL context and translates SDL events into the engine's keys,
 * pointer, touches, scroll and typed text. Open must succeed before the calls that draw or pump.
 * Pump drains the event queue, and on the way it records F12 presses and left-button releases,
 * which the Take calls hand out once each. Mouse positions arrive in window points and are scaled
 * to drawing pixels, using sizes refreshed at opening and on each resize event.
 */
#include "platform/app/Window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <algorithm>
#include <map>
#include <vector>

#include "platform/core/Input.h"
#include "platform/ui/EventSystem.h"

namespace eng {
namespace {

// Letters and digits are mapped by offset, which relies on KeyCode keeping A to Z and Alpha0 to
// Alpha9 in unbroken runs: SDLK_c is A + 2. Android's back key acts as Escape, and keys not listed
// become None.
KeyCode FromSdl(SDL_Keycode k) {
  if (k >= SDLK_a && k <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (k - SDLK_a));
  if (k >= SDLK_0 && k <= SDLK_9) return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (k - SDLK_0));
  switch (k) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_UP: return KeyCode::Up;
    case SDLK_DOWN: return KeyCode::Down;
    case SDLK_LEFT: return KeyCode::Left;
    case SDLK_RIGHT: return KeyCode::Right;
    case SDLK_LSHIFT: return KeyCode::LeftShift;
    case SDLK_F12: return KeyCode::F12;
    default: return KeyCode::None;
  }
}

}  // namespace

Window::~Window() { Close(); }

// A failure after the window exists leaves it in the members, where Close or the destructor
// releases it.
bool Window::Open(const std::string& title, int width, int height, bool fullscreen, std::string& err) {
  // A touch screen gives touches only; the UI reads touches and the mouse alike.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    err = std::string("cannot start the video system: ") + SDL_GetError();
    return false;
  }
  // SDL reads these attributes when the window and context are created, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!window_) {
    err = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  gl_ = SDL_GL_CreateContext(window_);
  if (!gl_) {
    err = std::string("cannot make an OpenGL 3.3 context: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, gl_);
  // epoxy reports the version as major * 10 + minor, so 3.3 is 33 and a driver giving 32 is
  // reported as "3.2". It needs a current context, hence the call above.
  if (epoxy_gl_version() < 33) {
    err = "OpenGL 3.3 is needed, the driver gives " + std::to_string(epoxy_gl_version() / 10) + "." +
          std::to_string(epoxy_gl_version() % 10);
    return false;
  }
  SDL_GL_SetSwapInterval(1);
  // SDL sends SDL_TEXTINPUT events, which Pump passes on as typed characters, only while text
  // input is started.
  SDL_StartTextInput();
  UpdateSize();
  return true;
}

// The context goes before the window it was made for. Clearing both pointers makes a second call,
// such as the destructor's after an explicit Close, do nothing.
void Window::Close() {
  if (gl_) SDL_GL_DeleteContext(gl_);
  if (window_) SDL_DestroyWindow(window_);
  if (gl_ || window_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  gl_ = nullptr;
  window_ = nullptr;
}

// On a high-DPI display the drawing surface can have more pixels than the window has points, so
// both sizes are kept for the conversion in Pump. The engine's screen size is the drawing size.
void Window::UpdateSize() {
  SDL_GL_GetDrawableSize(window_, &drawW_, &drawH_);
  SDL_GetWindowSize(window_, &winW_, &winH_);
  Input::SetScreenSize(drawW_, drawH_);
}

int Window::refreshRate() const {
  SDL_DisplayMode mode;
  int display = window_ ? SDL_GetWindowDisplayIndex(window_) : 0;
  // SDL_GetWindowDisplayIndex returns a negative value on failure; max turns that into display 0.
  // A reported rate of 0 means unknown.
  if (SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 && mode.refresh_rate > 0) return mode.refresh_rate;
  return 60;
}

bool Window::TakeScreenshotRequest() {
  bool r = screenshot_;
  screenshot_ = false;
  return r;
}

bool Window::TakeClick(float& x, float& y) {
  bool r = clicked_;
  clicked_ = false;
  // x and y are written even when the result is false, and then hold an older position or zeros.
  x = clickX_, y = clickY_;
  return r;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::SetVsync(bool on) { SDL_GL_SetSwapInterval(on ? 1 : 0); }

bool Window::Pump(bool feedInput) {
  // A quit event only clears this flag; the events queued behind it are still handled.
  bool open = true;
  // Window points to drawing pixels, origin bottom-left.
  auto toPx = [&](int x, int y) {
    float sx = winW_ > 0 ? static_cast<float>(drawW_) / winW_ : 1.f;
    float sy = winH_ > 0 ? static_cast<float>(drawH_) / winH_ : 1.f;
    // With a 1280x720 window drawn at 2560x1440, point (640, 100) becomes (1280, 1239): 1440 - 1 -
    // 200.
    return Vector2(x * sx, drawH_ - 1 - y * sy);
  };
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT: open = false; break;
      case SDL_WINDOWEVENT:
        // Takes effect at once, so later mouse events in the same pump are converted with the new
        // size.
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED) UpdateSize();
        break;
      case SDL_KEYDOWN:
      case SDL_KEYUP: {
        // Automatic repeats are dropped, so a held key counts as one press until it is released.
        if (e.key.repeat) break;
        KeyCode k = FromSdl(e.key.keysym.sym);
        // Noted whether or not input is fed, so screenshots also work while a script drives.
        if (k == KeyCode::F12 && e.type == SDL_KEYDOWN) screenshot_ = true;
        if (feedInput) Input::SetKey(k, e.type == SDL_KEYDOWN);
        // Editing keys of a focused text field (the characters come as text input).
        if (feedInput && e.type == SDL_KEYDOWN) {
          if (e.key.keysym.sym == SDLK_BACKSPACE) EventSystem::TypeText("\b");
          if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) EventSystem::TypeText("\r");
        }
        break;
      }
      case SDL_TEXTINPUT:
        if (feedInput) EventSystem::TypeText(e.text.text);
        break;
      case SDL_MOUSEMOTION:
        // The button state travels with the motion event, which keeps the pointer pressed
        // throughout a drag.
        if (feedInput) Input::SetPointer(toPx(e.motion.x, e.motion.y), (e.motion.state & SDL_BUTTON_LMASK) != 0);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (e.type == SDL_MOUSEBUTTONUP && e.button.button == SDL_BUTTON_LEFT) {
          Vector2 p = toPx(e.button.x, e.button.y);
          clicked_ = true;
          clickX_ = p.x;
          // Undoes the flip of toPx, as TakeClick counts from the top: 1239 at height 1440 becomes
          // 200 again.
          clickY_ = static_cast<float>(drawH_) - 1.f - p.y;
        }
        if (feedInput && e.button.button == SDL_BUTTON_LEFT)
          Input::SetPointer(toPx(e.button.x, e.button.y), e.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_MOUSEWHEEL:
        if (feedInput) {
          // With flipped ("natural") scrolling SDL reports both axes with opposite sign; this
          // turns them back.
          const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
          Input::AddScroll(Vector2(static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)) * flip);
        }
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // A finger that lifts while input goes elsewhere (an ad) still lifts, or it would hold the
        // pointer down for good.
        if (!feedInput && e.type != SDL_FINGERUP) break;
        // SDL gives finger positions as fractions of the window from the top left, so they scale
        // directly by the drawing size: y 0.25 at height 720 becomes 540 from the bottom.
        const Vector2 p(e.tfinger.x * drawW_, (1.f - e.tfinger.y) * drawH_);
        if (e.type == SDL_FINGERDOWN) Input::FingerDown(e.tfinger.fingerId, p);
        else if (e.type == SDL_FINGERMOTION) Input::FingerMove(e.tfinger.fingerId, p);
        else Input::FingerUp(e.tfinger.fingerId, p);
        break;
      }
      default: break;
    }
  }
  // Runs after the queue is empty, so every finger event of this pump has been passed on first.
  if (feedInput) Input::FlushFingers();
  return open;
}

}  // namespace eng
