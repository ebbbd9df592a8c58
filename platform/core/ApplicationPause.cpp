/*
 * Announces a change of pause state to the components and caps the first frame step after a
 * resume. Set raises resumed_ and the next Step consumes it, so Step belongs once in each frame.
 */
#include "platform/core/ApplicationPause.h"

#include <algorithm>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace eng {

void ApplicationPause::Set(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  if (!paused) resumed_ = true;
  Log::Info(paused ? "Application paused" : "Application resumed");
  if (!Engine::Exists()) return;
  // Taken first: a callback may activate, deactivate or destroy objects.
  std::vector<Ptr<Component>> targets;
  for (GameObject* root : Engine::Get().AllRoots())
    for (Component* c : root->GetComponentsInChildren<Component>()) targets.emplace_back(c);
  // Checked again just before each call, as an earlier callback may have destroyed or disabled
  // this one.
  for (const Ptr<Component>& p : targets)
    if (Component* c = p.get(); c && c->isActiveAndEnabled()) c->OnApplicationPause(paused);
}

float ApplicationPause::Step(float step, float cap) {
  if (!resumed_) return step;
  resumed_ = false;
  // With a cap of 0.1, a 30 s step becomes 0.1 while 0.016 is kept.
  return std::min(step, cap);
}

}  // namespace eng
