/*
 * Builds a run's services in dependency order and takes them down in exactly the reverse order.
 * The constructor resets the process-wide state, makes the services, joins five of them to the
 * engine's frame, and registers types last. The destructor first empties the scenes, then restores
 * statics and hooks, then removes the services one by one, reporting each by name.
 */
#include "platform/app/Runtime.h"

#include "platform/android/AndroidHost.h"
#include "platform/app/ScriptHooks.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Application.h"
#include "platform/core/ApplicationPause.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/WheelCollider.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/GUI.h"
#include "platform/services/AdEmulator.h"
#include "platform/services/AdServices.h"
#include "platform/services/EngineAdService.h"
#include "platform/ui/UiAnimator.h"
#include "platform/vehicle/DriveGate.h"
#include "platform/vehicle/FollowCamera.h"

namespace eng {

namespace {
// These names are what onTeardown receives, and ServiceOrder is built from the same constants, so
// a test can compare the two lists directly.
constexpr std::string_view kLog = "log", kRegistry = "type registry", kStore = "preference store",
                           kEngine = "engine", kHooks = "script hooks", kPhysics = "physics world",
                           kMixer = "mixer", kAnimator = "UI animator", kAds = "ad services",
                           kHost = "Android host";
}  // namespace

const std::vector<std::string_view>& Runtime::ServiceOrder() {
  static const std::vector<std::string_view> order = {kLog,     kRegistry, kStore,    kEngine, kHooks,
                                                      kPhysics, kMixer,    kAnimator, kAds,    kHost};
  return order;
}

// A store that fails to open does not stop construction; its message waits in storeError_ for the
// caller to check.
Runtime::Runtime(RuntimeConfig config) : config_(std::move(config)) {
  Log::SetEcho(config_.echoLog);
  Log::Clear();

  registry_ = std::make_unique<TypeRegistry>();

  // An engaged dataDir goes to Open even when the string is empty; only a missing one selects the
  // in-memory store.
  if (config_.dataDir) storeError_ = PlayerPrefs::Open(*config_.dataDir);
  else PlayerPrefs::OpenInMemory();

  // The process-wide state the engine's frame reads starts as at program start.
  Random::Seed(config_.seed);
  Time::Reset();
  Input::Reset();
  Application::Reset();
  ApplicationPause::Reset();
  GUI::Reset();
  SceneFiles::ClearCache();
  engine_ = std::make_unique<Engine>();
  hooks_ = std::make_unique<ScriptHooks>();

  physics_ = std::make_unique<PhysicsWorld>();
  mixer_ = std::make_unique<Mixer>();
  animator_ = std::make_unique<UiAnimator>();
  ads_ = std::make_unique<ads::AdEmulator>();
  ads::EngineAdService::Reset();
  ads::InstallAdServiceHooks();
  host_ = std::make_unique<android::AndroidHost>();
  android::InstallAndroidHostHooks();

  // Frame order of the modules: the device's services first, so what their callbacks start (tweens,
  // bodies) takes part in the same frame.
  engine_->AddModule(ads_.get());
  // This order is separate from the order of creation above: physics is made first but joins
  // fourth.
  engine_->AddModule(&host_->frameModule());
  engine_->AddModule(animator_.get());
  engine_->AddModule(physics_.get());
  engine_->AddModule(mixer_.get());

  RegisterPlatform(*this);
  for (RegisterFn f : config_.modules) f(*this);
  // The snapshot must follow the last register function, or statics registered later would be
  // absent from it.
  TypeRegistry::SnapshotStatics();
}

Runtime::~Runtime() {
  // Scenes, prefabs and data assets go first, while every service they leave still lives.
  SceneFiles::ClearCache();
  // This precedes the undo functions, so scene objects are gone before the handles and hooks they
  // may use.
  engine_->Clear();
  TypeRegistry::ResetStatics();
  // With undos A then B added, B runs first. An undo must not call AtTeardown, as growing the
  // vector would invalidate these iterators.
  for (auto it = teardown_.rbegin(); it != teardown_.rend(); ++it) (*it)();
  teardown_.clear();
  // The game's hooks go with the game's registration; the next runtime installs them again.
  DriveGate::playerDriveBlocked = nullptr;
  DriveGate::aiDriveBlocked = nullptr;
  WheelCollider::groundFriction = nullptr;
  WheelCollider::groundResistance = nullptr;
  FollowCamera::findTarget = nullptr;

  // Each service leaves the engine's frame, then goes.
  const auto down = [this](auto& service, EngineModule* module, std::string_view name) {
    // The engine holds a plain pointer to the module, so it has to let go before reset destroys
    // the service.
    if (module) engine_->RemoveModule(module);
    service.reset();
    Down(name);
  };
  down(host_, &host_->frameModule(), kHost);
  ads::EngineAdService::Reset();
  down(ads_, ads_.get(), kAds);
  down(animator_, animator_.get(), kAnimator);
  down(mixer_, mixer_.get(), kMixer);
  down(physics_, physics_.get(), kPhysics);
  down(hooks_, nullptr, kHooks);
  down(engine_, nullptr, kEngine);
  PlayerPrefs::Close();
  Down(kStore);
  down(registry_, nullptr, kRegistry);
  // Echo is process-wide, so a quiet runtime must not leave it off for whatever runs next.
  Log::SetEcho(true);
  Down(kLog);
}

void Runtime::Down(std::string_view service) {
  // An empty std::function throws when called, and a throw out of the destructor would end the
  // program.
  if (config_.onTeardown) config_.onTeardown(service);
}

}  // namespace eng
