// Scene and prefab files from outside: any byte string either builds or is refused with a located
// message, and a refused file leaves nothing behind.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/SceneFile.h"
#include "shell/GameModules.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // One runtime for the whole run, with the game's types: files name them.
  static eng::Engine* engine = [] {
    eng::RuntimeConfig c;
    c.echoLog = false;
    c.modules = GameModules();
    return &(new eng::Runtime(std::move(c)))->engine();
  }();
  // Not a live scene: nothing wakes, so only the loader runs (prefab templates go to the assets).
  static eng::Scene scratch;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string err = eng::SceneFiles::LoadText(text, "fuzz.json", scratch);
  if (!err.empty() && (err.rfind("fuzz.json: /", 0) != 0 || !scratch.roots().empty())) __builtin_trap();
  const std::vector<eng::GameObject*> made = scratch.roots();
  for (eng::GameObject* g : made) engine->DestroyImmediate(g);
  eng::Log::Clear();
  return 0;
}
