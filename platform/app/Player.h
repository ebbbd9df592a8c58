#pragma once
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/app/Settings.h"

namespace eng {

// Runs the game in a window until it quits; returns the exit status.
int RunPlayer(const Settings& s, const std::vector<RegisterFn>& game);

}  // namespace eng
