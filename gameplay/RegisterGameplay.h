#pragma once
#include "platform/app/Runtime.h"

// Registers the gameplay types and installs their hooks.
void RegisterGameplay(eng::Runtime& rt);
