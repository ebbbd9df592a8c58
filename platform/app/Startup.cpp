/*
 * Carries parsed settings into a runtime and brings the game to its first scene. RuntimeConfigFor
 * supplies what the runtime is built from, and StartGame then works on the built runtime, stopping
 * at the first step that fails.
 */
#include "platform/app/Startup.h"

#include <iostream>
#include <random>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/SceneFile.h"

namespace eng {

RuntimeConfig RuntimeConfigFor(const Settings& s, std::vector<RegisterFn> game) {
  RuntimeConfig c;
  c.dataDir = s.dataDir;
  // Tests whether a seed was given, not its value, so "--seed 0" is honoured.
  c.seed = s.seed ? *s.seed : std::random_device{}();
  c.modules = std::move(game);
  return c;
}

int StartGame(const Settings& s, Runtime& rt) {
  if (!rt.storeError().empty()) {
    std::cerr << "busrace: " << rt.storeError() << std::endl;
    return 2;
  }
  Engine& engine = rt.engine();
  Application::SetPlatform(s.platform);
  Application::SetInternetReachable(!s.offline);
  Input::SetScreenSize(s.width, s.height);
  SceneFiles::SetAssetRoot(s.assetsDir);
  if (std::string err = SceneFiles::Install(engine); !err.empty()) {
    std::cerr << "busrace: " << err << std::endl;
    return 2;
  }
  // Checked before front() below, which must not be called on an empty list.
  if (engine.buildList().empty()) {
    std::cerr << "busrace: " << s.assetsDir << "/build.json lists no scene" << std::endl;
    return 2;
  }
  if (std::string err = engine.LoadSceneNow(engine.buildList().front()); !err.empty()) {
    std::cerr << "busrace: " << err << std::endl;
    return 2;
  }
  return 0;
}

bool ReadScript(const Settings& s, script::Script& out) {
  // Without --script this succeeds and leaves out untouched.
  if (s.script.empty()) return true;
  std::string err;
  if (script::ParseFile(s.script, out, err)) return true;
  std::cerr << err << std::endl;
  return false;
}

}  // namespace eng
