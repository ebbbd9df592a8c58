#pragma once
#include "platform/app/Runtime.h"

// Registers the monetisation types and installs their hooks.
void RegisterMonetisation(eng::Runtime& rt);
