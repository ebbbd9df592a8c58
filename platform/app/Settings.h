#pragma once
// Command line of the game binary, shared by the headless runner and the windowed player.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Application.h"

namespace eng {

struct Settings {
  bool headless = false;
  std::string script;   // empty: no script
  std::string dataDir;  // the preference store's folder
  std::string assetsDir;
  std::optional<uint64_t> seed;  // unset: a fresh seed each run
  float step = 1.f / 60.f;       // headless frame step, unscaled seconds
  bool realtime = false;         // headless frames follow the wall clock, paced to the step
  RuntimePlatform platform = RuntimePlatform::Android;
  bool offline = false;
  int width = 1280, height = 720;
  bool fullscreen = false;
  bool openLinks = false;
  bool reportFps = false;  // the player draws unpaced and prints its frame rate per scene at exit
  long long frames = -1;  // headless without a script: stop after this many frames (-1: at Quit)
  bool help = false;
};

// Parses argv (argv[0] is skipped). On a bad flag returns false with a one-line message in err.
// Defaults that depend on the environment (data and assets folders) are filled in here.
bool ParseSettings(const std::vector<std::string>& args, Settings& out, std::string& err);
std::string Usage();

}  // namespace eng
