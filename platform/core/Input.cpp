#include "platform/core/Input.h"

#include <array>
#include <cctype>
#include <string>

#include "platform/core/Math.h"

namespace eng {

namespace {
constexpr size_t kKeys = static_cast<size_t>(KeyCode::Count);
constexpr int kButtons = 3;
// Speed at which a smoothed axis follows its keys, in units per second.
constexpr float kAxisSpeed = 3.f;

struct InputState {
  // held: the state fed by the runner; pressed/released latch edges until the next frame begins, so a
  // press and release between two frames still gives one frame of "down".
  std::array<bool, kKeys> held{}, pressed{}, released{}, down{}, up{}, frameHeld{};
  std::array<bool, kButtons> btnHeld{}, btnPressed{}, btnReleased{}, btnDown{}, btnUp{}, btnFrameHeld{};
  Vector2 pointer{0.f};
  std::vector<Touch> touches;
  int width = 1280, height = 720;
  float horizontal = 0.f, vertical = 0.f;
};
InputState& S() {
  static InputState s;
  return s;
}
size_t Idx(KeyCode k) { return static_cast<size_t>(k); }
bool Held(KeyCode k) { return S().frameHeld[Idx(k)]; }

float RawHorizontal() {
  return (Held(KeyCode::Right) || Held(KeyCode::D) ? 1.f : 0.f) - (Held(KeyCode::Left) || Held(KeyCode::A) ? 1.f : 0.f);
}
float RawVertical() {
  return (Held(KeyCode::Up) || Held(KeyCode::W) ? 1.f : 0.f) - (Held(KeyCode::Down) || Held(KeyCode::S) ? 1.f : 0.f);
}

float Smooth(float value, float target, float dt) {
  // Reversing direction starts from zero instead of sweeping through it.
  if (target != 0.f && value != 0.f && (target > 0.f) != (value > 0.f)) value = 0.f;
  return math::MoveTowards(value, target, kAxisSpeed * dt);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}
}  // namespace

bool Input::multiTouchEnabled = true;
Vector3 Input::acceleration{0.f, 0.f, -1.f};

KeyCode KeyFromName(std::string_view name) {
  static const std::pair<const char*, KeyCode> named[] = {
      {"Escape", KeyCode::Escape}, {"Space", KeyCode::Space},         {"Return", KeyCode::Return},
      {"Enter", KeyCode::Return},  {"Up", KeyCode::Up},               {"Down", KeyCode::Down},
      {"Left", KeyCode::Left},     {"Right", KeyCode::Right},         {"LeftShift", KeyCode::LeftShift},
      {"F12", KeyCode::F12},
  };
  for (auto& [n, k] : named)
    if (EqualsNoCase(name, n)) return k;
  if (name.size() == 1) {
    const char c = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  if (name.size() == 6 && EqualsNoCase(name.substr(0, 5), "Alpha") && name[5] >= '0' && name[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
  return KeyCode::None;
}

bool Input::GetKey(KeyCode k) { return S().frameHeld[Idx(k)] || S().down[Idx(k)]; }
bool Input::GetKeyDown(KeyCode k) { return S().down[Idx(k)]; }
bool Input::GetKeyUp(KeyCode k) { return S().up[Idx(k)]; }

float Input::GetAxis(std::string_view name) {
  if (name == "Horizontal") return S().horizontal;
  if (name == "Vertical") return S().vertical;
  return 0.f;
}
float Input::GetAxisRaw(std::string_view name) {
  if (name == "Horizontal") return RawHorizontal();
  if (name == "Vertical") return RawVertical();
  return 0.f;
}

Vector2 Input::mousePosition() { return S().pointer; }
bool Input::GetMouseButton(int b) {
  return b >= 0 && b < kButtons && (S().btnFrameHeld[static_cast<size_t>(b)] || S().btnDown[static_cast<size_t>(b)]);
}
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().btnDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().btnUp[static_cast<size_t>(b)]; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
  if (i < 0 || i >= touchCount()) return Touch{};
  return S().touches[static_cast<size_t>(i)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }

void Input::BeginFrame() {
  InputState& s = S();
  s.down = s.pressed;
  s.up = s.released;
  s.frameHeld = s.held;
  s.pressed.fill(false);
  s.released.fill(false);
  s.btnDown = s.btnPressed;
  s.btnUp = s.btnReleased;
  s.btnFrameHeld = s.btnHeld;
  s.btnPressed.fill(false);
  s.btnReleased.fill(false);
}

void Input::SetKey(KeyCode k, bool held) {
  if (k == KeyCode::None || k == KeyCode::Count) return;
  InputState& s = S();
  const size_t i = Idx(k);
  if (held && !s.held[i]) s.pressed[i] = true;
  if (!held && s.held[i]) s.released[i] = true;
  s.held[i] = held;
}

void Input::SetPointer(Vector2 pos, bool down) {
  InputState& s = S();
  s.pointer = pos;
  if (down && !s.btnHeld[0]) s.btnPressed[0] = true;
  if (!down && s.btnHeld[0]) s.btnReleased[0] = true;
  s.btnHeld[0] = down;
}

void Input::SetTouches(std::vector<Touch> t) { S().touches = std::move(t); }

void Input::SetScreenSize(int w, int h) {
  S().width = w;
  S().height = h;
}
Vector2 Input::screenSize() { return {static_cast<float>(S().width), static_cast<float>(S().height)}; }

void Input::AdvanceAxes(float dt) {
  InputState& s = S();
  s.horizontal = Smooth(s.horizontal, RawHorizontal(), dt);
  s.vertical = Smooth(s.vertical, RawVertical(), dt);
}

void Input::Reset() {
  S() = InputState{};
  multiTouchEnabled = true;
  acceleration = Vector3(0.f, 0.f, -1.f);
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

}  // namespace eng
