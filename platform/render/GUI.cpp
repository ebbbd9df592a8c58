/*
 * Collects what components draw in OnGUI as a list of commands, and keeps timed notices and the
 * quality level. RunPass empties the list, then walks the roots depth first, so a parent's
 * commands come before its children's. The commands stay readable until Clear, Reset or the next
 * pass.
 */
#include "platform/render/GUI.h"

#include <algorithm>

#include "platform/core/Component.h"  // before Engine.h: GameObject.h needs it complete
#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace eng {
namespace {
std::vector<GUI::Command>& Commands() {
  static std::vector<GUI::Command> c;
  return c;
}
// An index into QualitySettings::names(), so 3 is "High".
int qualityLevel = 3;

struct Notice {
  std::string text;
  double until;
};
std::vector<Notice>& Notices() {
  static std::vector<Notice> n;
  return n;
}

void Walk(GameObject* go) {
  if (!go->activeSelf()) return;
  // Copies: OnGUI may add components or objects.
  std::vector<Component*> comps;
  for (auto& c : go->components()) comps.push_back(c.get());
  // Both flags are read just before each call, so a component that an earlier OnGUI switched off
  // or marked for destruction is skipped.
  for (Component* c : comps)
    if (c->enabled() && !c->IsDestroying()) c->OnGUI();
  std::vector<Transform*> kids = go->transform()->children();
  for (Transform* t : kids) Walk(t->gameObject());
}
}  // namespace

void GUI::Box(const Rect& r, const std::string& text) { Commands().push_back({Kind::Box, r, text}); }
void GUI::Label(const Rect& r, const std::string& text) { Commands().push_back({Kind::Label, r, text}); }
void GUI::Panel(const Rect& r, const Color& c, bool rounded) {
  // The values follow the field order of Command: no text, font size 0, not centred.
  Commands().push_back({Kind::Panel, r, "", c, 0, false, rounded});
}
void GUI::Label(const Rect& r, const std::string& text, int fontSize, const Color& c) {
  Commands().push_back({Kind::Label, r, text, c, fontSize, true});
}

void GUI::ShowNotice(const std::string& text, float seconds) {
  // Stored as an end time: 3 seconds shown at 10 ends at 13.
  Notices().push_back({text, Time::realtimeSinceStartup + seconds});
}

std::vector<std::string> GUI::ActiveNotices() {
  // Expired notices are dropped when someone asks for the list, not by a timer.
  std::erase_if(Notices(), [](const Notice& n) { return n.until < Time::realtimeSinceStartup; });
  std::vector<std::string> out;
  for (auto& n : Notices()) out.push_back(n.text);
  return out;
}

const std::vector<GUI::Command>& GUI::commands() { return Commands(); }
void GUI::Clear() { Commands().clear(); }
void GUI::Reset() {
  Clear();
  Notices().clear();
}

void GUI::RunPass() {
  Clear();
  for (GameObject* root : Engine::Get().AllRoots()) Walk(root);
}

const std::vector<std::string>& QualitySettings::names() {
  static const std::vector<std::string> n = {"Very Low", "Low", "Medium", "High", "Very High", "Ultra"};
  return n;
}
int QualitySettings::GetQualityLevel() { return qualityLevel; }
void QualitySettings::SetQualityLevel(int level) {
  // Out-of-range levels go to the nearest end: 9 becomes 5, -1 becomes 0.
  qualityLevel = std::clamp(level, 0, static_cast<int>(names().size()) - 1);
}

}  // namespace eng
