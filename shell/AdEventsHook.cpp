#include "shell/AdEventsHook.h"

#include "platform/core/Engine.h"

void AdEventsHook::Describe(eng::TypeInfo<AdEventsHook>&) {}
REGISTER_TYPE(AdEventsHook)

void AdEventsHook::Awake() { eng::DontDestroyOnLoad(gameObject()); }
