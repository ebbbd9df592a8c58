#pragma once
// Start-up and shut-down shared by the headless runner and the windowed player.
#include "platform/app/Script.h"
#include "platform/app/Settings.h"

namespace eng {

class Engine;

// Opens the preference store, seeds the random generator, sets the platform and reachability,
// records the statics' start values, installs the ad services, the build list and loads the first scene.
// Returns 0, or 2 after printing why the game cannot start.
int StartGame(const Settings& s, Engine& engine);
// Reads the whole script of --script (if any) before the game starts, so a bad line costs no frame.
// False after printing the error (the runner then exits 2).
bool ReadScript(const Settings& s, script::Script& out);
// Tears the scenes down and closes the store.
void StopGame(Engine& engine);

}  // namespace eng
