#pragma once
// The game's register functions in the order the runtime calls them, after the platform's: the
// shell's types and hooks, then gameplay's, then the monetisation kit's.
#include <vector>

#include "platform/app/Runtime.h"

std::vector<eng::RegisterFn> GameModules();
