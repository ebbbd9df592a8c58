#pragma once
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/app/Settings.h"

namespace eng {

// Runs the game without a window at a fixed frame step: the script's lines when one is given (its
// summary and status), else until the game quits or the frame limit. Returns the exit status.
int RunHeadless(const Settings& s, const std::vector<RegisterFn>& game);

}  // namespace eng
