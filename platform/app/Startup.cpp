#include "platform/app/Startup.h"

#include <iostream>
#include <random>

#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/android/AndroidHost.h"
#include "platform/services/AdServices.h"

namespace eng {

int StartGame(const Settings& s, Engine& engine) {
  if (std::string err = PlayerPrefs::Open(s.dataDir); !err.empty()) {
    std::cerr << "busrace: " << err << std::endl;
    return 2;
  }
  Random::Seed(s.seed ? *s.seed : std::random_device{}());
  Application::SetPlatform(s.platform);
  Application::SetInternetReachable(!s.offline);
  Input::SetScreenSize(s.width, s.height);
  TypeRegistry::SnapshotStatics();
  ads::InstallAdServices(engine);
  android::InstallAndroidHost(engine);
  SceneFiles::SetAssetRoot(s.assetsDir);
  if (std::string err = SceneFiles::Install(engine); !err.empty()) {
    std::cerr << "busrace: " << err << std::endl;
    return 2;
  }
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
  if (s.script.empty()) return true;
  std::string err;
  if (script::ParseFile(s.script, out, err)) return true;
  std::cerr << err << std::endl;
  return false;
}

void StopGame(Engine& engine) {
  // Cached prefabs and data assets are engine objects: free them while the engine still exists.
  SceneFiles::ClearCache();
  engine.Clear();
  PlayerPrefs::Close();
}

}  // namespace eng
