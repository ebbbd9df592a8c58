/*
 * Marks the object as persistent in Awake; it exposes no fields.
 */
#include "shell/AdEventsHook.h"

#include "platform/core/Engine.h"

void AdEventsHook::Describe(eng::TypeInfo<AdEventsHook>&) {}

void AdEventsHook::Awake() { eng::DontDestroyOnLoad(gameObject()); }
