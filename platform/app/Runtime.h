#pragma once
// The one owner of a run's services. It sets up the log, makes the type registry, opens the preference
// store, makes the engine and, joined to it, the physics world, mixer, UI animator, ad services and
// Android host, then calls one register function per folder (the platform's, then the game's, which
// it is given: the platform knows nothing of the game). Teardown frees the scenes while every service
// still lives, returns the registered statics to their start values, clears the game's hooks, and
// takes the services down in the reverse order. The runners, the test fixtures and the benchmarks
// each build one; the services' Get() accessors reach the instances of the runtime that is running.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SoleInstance.h"

namespace eng {

class Engine;
class Mixer;
class PhysicsWorld;
class TypeRegistry;
class UiAnimator;
struct ScriptHooks;
namespace ads {
class AdEmulator;
}
namespace android {
class AndroidHost;
}

class Runtime;
// Registers one folder's types and enums and installs its hooks.
using RegisterFn = void (*)(Runtime&);

// The engine layer's types.
void RegisterPlatform(Runtime& rt);

struct RuntimeConfig {
  // The folder of the saved game; none keeps the store in memory.
  std::optional<std::string> dataDir;
  uint64_t seed = 1;
  bool echoLog = true;
  // The game's register functions, called in this order after the platform's.
  std::vector<RegisterFn> modules;
  // Told each service's name as it is taken down (tests check the order).
  std::function<void(std::string_view service)> onTeardown;
};

class Runtime : public SoleInstance<Runtime> {
 public:
  static constexpr const char* kServiceName = "runtime";

  explicit Runtime(RuntimeConfig config);
  ~Runtime();

  // Why the preference store did not open (it then stays closed), empty when it did.
  const std::string& storeError() const { return storeError_; }

  Engine& engine() { return *engine_; }
  PhysicsWorld& physics() { return *physics_; }
  Mixer& mixer() { return *mixer_; }
  UiAnimator& animator() { return *animator_; }
  ads::AdEmulator& ads() { return *ads_; }
  android::AndroidHost& androidHost() { return *host_; }
  ScriptHooks& scriptHooks() { return *hooks_; }

  // Run at teardown, latest first, once the scenes are gone and before any service goes: a folder's
  // register function returns here what it set up that the registry cannot restore (handles, hooks).
  void AtTeardown(std::function<void()> undo) { teardown_.push_back(std::move(undo)); }

  // The services in the order they were made; teardown takes them down in the reverse order.
  static const std::vector<std::string_view>& ServiceOrder();

 private:
  void Down(std::string_view service);

  RuntimeConfig config_;
  std::string storeError_;
  std::unique_ptr<TypeRegistry> registry_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<ScriptHooks> hooks_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Mixer> mixer_;
  std::unique_ptr<UiAnimator> animator_;
  std::unique_ptr<ads::AdEmulator> ads_;
  std::unique_ptr<android::AndroidHost> host_;
  std::vector<std::function<void()>> teardown_;
};

}  // namespace eng
