#include "shell/EventSystemChecker.h"

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"

void EventSystemChecker::Describe(eng::TypeInfo<EventSystemChecker>&) {}

void EventSystemChecker::Awake() {
  if (eng::FindObjectOfType<eng::EventSystem>()) return;
  eng::GameObject* go = eng::GameObject::Create("EventSystem");
  // The event system carries its own input module here; force-active keeps it processing input.
  go->AddComponent<eng::EventSystem>()->forceModuleActive = true;
}
