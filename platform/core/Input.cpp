/*
 * Keeps one shared input state in which the runner's feed is held apart from what a frame reads.
 * SetKey and SetPointer latch edges, and BeginFrame publishes them as down and up and clears the
 * latches. Finger events collect in a device list that FlushFingers turns into touches, and the
 * first finger then drives the pointer through SetPointer. Touches therefore have to be set before
 * BeginFrame for their press to show in that same frame. AdvanceAxes comes after BeginFrame,
 * because it follows the published keys.
 */
#include "platform/core/Input.h"

#include <algorithm>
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
  Vector2 scrollFed{0.f}, scroll{0.f};
  std::vector<Touch> touches;
  // The finger that drives the pointer (-1: none), and the fingers of the last touch frame.
  int primary = -1;
  std::vector<int> lastIds;
  // Device fingers being fed, and whether the fed list still shows last frame's phases.
  struct DeviceFinger {
    int64_t device;
    Touch t;
  };
  std::vector<DeviceFinger> fingers;
  // fingersAging is set by a flush and makes the next event or flush retire the old phases once.
  // fingersPublished remembers that the last flush reported fingers, so that one empty list still
  // follows.
  bool fingersAging = false, fingersChanged = false, fingersPublished = false;
  int width = 1280, height = 720;
  float horizontal = 0.f, vertical = 0.f;
};
// Built on first use, so it is ready even for calls made during static initialization.
InputState& S() {
  static InputState s;
  return s;
}
size_t Idx(KeyCode k) { return static_cast<size_t>(k); }
bool Held(KeyCode k) { return S().frameHeld[Idx(k)]; }

// Opposite keys cancel to 0, and Right together with D still counts as 1.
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

// The casts to unsigned char matter: tolower is undefined for negative char values.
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
    // Relies on A to Z, and Alpha0 to Alpha9 below, being contiguous in KeyCode: "c" becomes 'C',
    // offset 2 from A, which is KeyCode::C.
    if (c >= 'A' && c <= 'Z') return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (c - 'A'));
    if (c >= '0' && c <= '9') return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (c - '0'));
  }
  if (name.size() == 6 && EqualsNoCase(name.substr(0, 5), "Alpha") && name[5] >= '0' && name[5] <= '9')
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (name[5] - '0'));
  return KeyCode::None;
}

// A key pressed and released between two frames has frameHeld false but down true, so down is
// tested too and the key counts as held for that one frame.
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

// Unlike the buttons, the position is not latched: a fed move is visible at once.
Vector2 Input::mousePosition() { return S().pointer; }
bool Input::GetMouseButton(int b) {
  return b >= 0 && b < kButtons && (S().btnFrameHeld[static_cast<size_t>(b)] || S().btnDown[static_cast<size_t>(b)]);
}
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < kButtons && S().btnDown[static_cast<size_t>(b)]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < kButtons && S().btnUp[static_cast<size_t>(b)]; }

int Input::touchCount() { return static_cast<int>(S().touches.size()); }
Touch Input::GetTouch(int i) {
  // A bad index gives a default Touch, which reads as finger 0 in phase Began, so check touchCount
  // first.
  if (i < 0 || i >= touchCount()) return Touch{};
  return S().touches[static_cast<size_t>(i)];
}
const std::vector<Touch>& Input::touches() { return S().touches; }

// A second call with nothing fed in between would wipe the frame's edges, as the latches are empty
// by then. The held states are copied but not cleared, so a key stays down until its release is
// fed.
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
  s.scroll = s.scrollFed;
  s.scrollFed = Vector2(0.f);
}

void Input::SetKey(KeyCode k, bool held) {
  // Count has no slot in the arrays, and None stands for an unknown name.
  if (k == KeyCode::None || k == KeyCode::Count) return;
  InputState& s = S();
  const size_t i = Idx(k);
  // Only a change of state latches an edge, so repeated presses of a held key give no further
  // down.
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

namespace {
bool Lifted(const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; }

void FollowFirstFinger(InputState& s) {
  auto find = [&](int id) -> const Touch* {
    for (const Touch& t : s.touches)
      if (t.fingerId == id) return &t;
    return nullptr;
  };
  // The current finger is settled before a new one is looked for. If it lifts in the frame another
  // begins, button 0 is released and pressed again in this pass, and both edges are latched.
  if (s.primary >= 0) {
    const Touch* p = find(s.primary);
    if (p) Input::SetPointer(p->position, !Lifted(*p));
    else Input::SetPointer(s.pointer, false);  // the feed lost it
    if (!p || Lifted(*p)) s.primary = -1;
  }
  // Only a finger new to this frame takes the pointer: one that was already resting beside the
  // lifted first finger would press in the middle of its own gesture.
  if (s.primary < 0)
    for (const Touch& t : s.touches) {
      const bool seen = std::find(s.lastIds.begin(), s.lastIds.end(), t.fingerId) != s.lastIds.end();
      // An unseen finger that is already lifted went down and up since the last frame; it never
      // shows as Began, so it is let through here as a tap.
      if (seen || (t.phase != TouchPhase::Began && !Lifted(t))) continue;
      Input::SetPointer(t.position, true);
      if (Lifted(t)) Input::SetPointer(t.position, false);  // down and up between two frames: a tap
      else s.primary = t.fingerId;
      break;
    }
  // Lifted fingers are left out, so a finger that later reuses the id counts as new.
  s.lastIds.clear();
  for (const Touch& t : s.touches)
    if (!Lifted(t)) s.lastIds.push_back(t.fingerId);
}

// Last frame's lifted fingers leave; the others rest until they move.
void AgeFingers(InputState& s) {
  // Runs at most once per flush, at the first finger event or flush after it, so the published
  // phases are retired before new ones are written.
  if (!s.fingersAging) return;
  s.fingersAging = false;
  std::erase_if(s.fingers, [](const InputState::DeviceFinger& f) { return Lifted(f.t); });
  for (auto& f : s.fingers) {
    f.t.phase = TouchPhase::Stationary;
    f.t.deltaPosition = Vector2(0.f);
  }
}

InputState::DeviceFinger* FindFinger(InputState& s, int64_t device) {
  for (auto& f : s.fingers)
    if (f.device == device) return &f;
  return nullptr;
}

void FingerTo(int64_t device, Vector2 pos, bool up) {
  InputState& s = S();
  AgeFingers(s);
  InputState::DeviceFinger* f = FindFinger(s, device);
  if (!f) return;
  s.fingersChanged = true;
  // Deltas add up over the events of a frame: moves from x 10 to 14 and then to 20 give 10.
  f->t.deltaPosition += pos - f->t.position;
  f->t.position = pos;
  // Ended replaces Began, but a move replaces neither, so a finger that lands and slides within
  // one frame is still reported as Began.
  if (up) f->t.phase = TouchPhase::Ended;
  else if (f->t.phase != TouchPhase::Began && f->t.phase != TouchPhase::Ended) f->t.phase = TouchPhase::Moved;
}
}  // namespace

Vector2 Input::mouseScrollDelta() { return S().scroll; }
void Input::AddScroll(Vector2 steps) { S().scrollFed += steps; }

void Input::SetTouches(std::vector<Touch> t) {
  InputState& s = S();
  s.touches = std::move(t);
  FollowFirstFinger(s);
}

void Input::FingerDown(int64_t device, Vector2 pos) {
  InputState& s = S();
  AgeFingers(s);
  if (FindFinger(s, device)) return;
  // Takes the lowest free id: with 0 and 1 down, lifting 0 frees it for the next finger. A lifted
  // finger keeps its id until it is aged out, so one frame never reports an id twice.
  int id = 0;
  while (std::any_of(s.fingers.begin(), s.fingers.end(), [&](const auto& f) { return f.t.fingerId == id; })) ++id;
  Touch t;
  t.fingerId = id;
  t.position = pos;
  t.phase = TouchPhase::Began;
  s.fingers.push_back({device, t});
  s.fingersChanged = true;
}

void Input::FingerMove(int64_t device, Vector2 pos) { FingerTo(device, pos, false); }
void Input::FingerUp(int64_t device, Vector2 pos) { FingerTo(device, pos, true); }

void Input::FlushFingers() {
  InputState& s = S();
  // Does nothing if an event already aged the list; without events it turns last frame's Began or
  // Moved into Stationary.
  AgeFingers(s);
  // Resting fingers are fed every frame; the frame after the last one lifts reports none.
  if (s.fingersChanged || !s.fingers.empty() || s.fingersPublished) {
    std::vector<Touch> ts;
    ts.reserve(s.fingers.size());
    for (auto& f : s.fingers) ts.push_back(f.t);
    // After a lift, this flush reports Ended and sets the flag, the next one sends an empty list
    // and clears it, and later ones leave touches alone, so lists given to SetTouches directly are
    // not overwritten.
    s.fingersPublished = !ts.empty();
    SetTouches(std::move(ts));
  }
  s.fingersChanged = false;
  s.fingersAging = true;
}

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
  // Also puts the screen back to 1280 by 720; the two public statics live outside InputState and
  // are restored separately.
  S() = InputState{};
  multiTouchEnabled = true;
  acceleration = Vector3(0.f, 0.f, -1.f);
}

int Screen::width() { return S().width; }
int Screen::height() { return S().height; }

}  // namespace eng
