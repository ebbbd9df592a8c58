#pragma once
// Start-up shared by the headless runner and the windowed player.
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/app/Script.h"
#include "platform/app/Settings.h"

namespace eng {

// The runtime of a run with settings s and the game's register functions.
RuntimeConfig RuntimeConfigFor(const Settings& s, std::vector<RegisterFn> game);
// Sets the platform, reachability and screen size, the build list, and loads the first scene.
// Returns 0, or 2 after printing why the game cannot start (the store did not open, a bad scene).
int StartGame(const Settings& s, Runtime& rt);
// Reads the whole script of --script (if any) before the game starts, so a bad line costs no frame.
// False after printing the error (the runner then exits 2).
bool ReadScript(const Settings& s, script::Script& out);

}  // namespace eng
