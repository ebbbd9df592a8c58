#pragma once
#include "platform/app/Runtime.h"

// Registers the shell types and installs their hooks.
void RegisterShell(eng::Runtime& rt);
