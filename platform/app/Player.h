#pragma once
#include "platform/app/Settings.h"

namespace eng {

// Runs the game in a window until it quits; returns the exit status.
int RunPlayer(const Settings& s);

}  // namespace eng
