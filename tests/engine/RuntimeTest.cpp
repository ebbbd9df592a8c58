// The runtime owns every service of a run: it makes them in order, calls the register functions it is
// given, and takes everything down in the reverse order, so a runtime made after another starts clean.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>
#include <vector>

#include "platform/android/AndroidHost.h"
#include "platform/app/Runtime.h"
#include "platform/app/ScriptHooks.h"
#include "platform/audio/Mixer.h"
#include "platform/core/Engine.h"
#include "platform/core/Registry.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdEmulator.h"
#include "platform/ui/UiAnimator.h"
#include "platform/vehicle/DriveGate.h"

namespace eng::test {
namespace {

// Which services are up, as seen from inside the run.
std::string ServicesUp() {
  std::string up;
  auto mark = [&](bool is, const char* name) {
    if (is) up += std::string(up.empty() ? "" : " ") + name;
  };
  mark(TypeRegistry::Exists(), "registry");
  mark(Engine::Exists(), "engine");
  mark(PhysicsWorld::Existing() != nullptr, "physics");
  mark(Mixer::Existing() != nullptr, "mixer");
  mark(UiAnimator::Existing() != nullptr, "animator");
  mark(ads::AdEmulator::Existing() != nullptr, "ads");
  mark(android::AndroidHost::Existing() != nullptr, "host");
  return up;
}
constexpr const char* kAllUp = "registry engine physics mixer animator ads host";

class RunProbe : public Component {
 public:
  static inline int level = 1;  // a static the run changes
  static inline std::vector<std::string>* destroyedWith = nullptr;
  static void Describe(TypeInfo<RunProbe>& t) { t.static_field("level", &RunProbe::level); }
  // Freed with its object (teardown runs no callbacks).
  ~RunProbe() override {
    if (destroyedWith) destroyedWith->push_back(ServicesUp());
  }
};

int gProbeRegistrations = 0;

// A folder's register function: a type and a hook of its own.
void RegisterProbes(Runtime&) {
  ++gProbeRegistrations;
  TypeRegistry::Register<RunProbe>("RunProbe");
  DriveGate::playerDriveBlocked = [] { return true; };
}

RuntimeConfig Config(std::vector<RegisterFn> modules = {&RegisterProbes}) {
  RuntimeConfig c;
  c.echoLog = false;
  c.modules = std::move(modules);
  return c;
}

TEST(Runtime, ASecondRuntimeStartsCleanAfterTheFirst) {
  gProbeRegistrations = 0;
  {
    Runtime first(Config());
    EXPECT_EQ(gProbeRegistrations, 1);
    ASSERT_NE(TypeRegistry::Find("RunProbe"), nullptr);
    ASSERT_NE(TypeRegistry::Find("Rigidbody"), nullptr) << "the platform registers before the game";
    EXPECT_TRUE(DriveGate::PlayerBlocked());
    // What a run leaves behind: an object with a body, a stored value, a changed static, service state.
    GameObject* left = first.engine().CreateObject("Left");
    left->AddComponent<BoxCollider>();
    left->AddComponent<Rigidbody>();
    left->AddComponent<RunProbe>();
    PlayerPrefs::SetInt("COINS", 500);
    RunProbe::level = 9;
    first.ads().settings.latency = 4.f;
    first.androidHost().Fail("android.widget.Toast.makeText");
    first.scriptHooks().screenshot = [](const std::string&) { return std::string(); };
    first.engine().Step(1.f / 60.f);
  }
  EXPECT_EQ(ServicesUp(), "") << "nothing outlives its runtime";
  EXPECT_FALSE(Runtime::Exists());
  EXPECT_FALSE(DriveGate::playerDriveBlocked) << "the game's hooks go with its runtime";
  EXPECT_EQ(RunProbe::level, 1) << "statics return to their start values";

  Runtime second(Config({}));
  EXPECT_EQ(ServicesUp(), kAllUp);
  EXPECT_EQ(TypeRegistry::Find("RunProbe"), nullptr) << "only what this runtime registered is known";
  EXPECT_NE(TypeRegistry::Find("Rigidbody"), nullptr);
  EXPECT_FALSE(DriveGate::playerDriveBlocked);
  EXPECT_EQ(GameObject::Find("Left"), nullptr);
  EXPECT_FALSE(PlayerPrefs::HasKey("COINS")) << "an in-memory store starts empty";
  EXPECT_FLOAT_EQ(second.ads().settings.latency, ads::AdSettings{}.latency);
  EXPECT_FALSE(second.androidHost().Received("android.widget.Toast.makeText"));
  EXPECT_FALSE(second.scriptHooks().screenshot);
  EXPECT_TRUE(second.scriptHooks().ads) << "the ad services' script hooks come with the services";
  EXPECT_TRUE(second.scriptHooks().javaReceived);
  EXPECT_EQ(&PhysicsWorld::Get(), &second.physics());
  EXPECT_EQ(&ScriptHooks::Get(), &second.scriptHooks());
}

TEST(Runtime, TeardownFreesTheScenesFirstThenTheServicesInReverseOrder) {
  std::vector<std::string> destroyedWith;
  std::vector<std::string_view> down;
  std::vector<std::string> undone;
  RunProbe::destroyedWith = &destroyedWith;
  {
    RuntimeConfig c = Config();
    c.onTeardown = [&](std::string_view service) {
      down.push_back(service);
      // The first service down comes after every object is gone.
      if (down.size() == 1) {
        EXPECT_EQ(destroyedWith.size(), 2u);
      }
    };
    Runtime rt(std::move(c));
    rt.engine().CreateObject("Probe")->AddComponent<RunProbe>();
    rt.engine().DontDestroyOnLoad(rt.engine().CreateObject("Kept"));
    GameObject::Find("Kept")->AddComponent<RunProbe>();
    // What a folder asks to undo runs latest first, after the objects and before any service goes.
    for (const char* name : {"first", "second"})
      rt.AtTeardown([&, name] {
        undone.push_back(std::string(name) + (down.empty() && destroyedWith.size() == 2 ? "" : " late"));
      });
  }
  RunProbe::destroyedWith = nullptr;
  EXPECT_EQ(destroyedWith, (std::vector<std::string>{kAllUp, kAllUp})) << "objects go while every service lives";
  EXPECT_EQ(undone, (std::vector<std::string>{"second", "first"}));
  const std::vector<std::string_view>& made = Runtime::ServiceOrder();
  ASSERT_EQ(down.size(), made.size());
  EXPECT_TRUE(std::equal(down.begin(), down.end(), made.rbegin())) << "taken down in the reverse order";
}

TEST(Runtime, TheStoreOfADataFolderIsClosedWithItsRuntime) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("busrace-runtime-" + std::to_string(getpid()));
  fs::remove_all(dir);
  auto inFolder = [&] {
    RuntimeConfig c = Config({});
    c.dataDir = dir.string();
    return c;
  };
  {
    Runtime rt(inFolder());
    ASSERT_EQ(rt.storeError(), "");
    PlayerPrefs::SetInt("COINS", 700);
  }
  {
    // The folder's lock went with the first runtime, and its value stayed in the file.
    Runtime rt(inFolder());
    ASSERT_EQ(rt.storeError(), "");
    EXPECT_EQ(PlayerPrefs::GetInt("COINS"), 700);
  }
  fs::remove_all(dir);
}

TEST(RuntimeDeath, ServicesUsedWithoutARuntimeFailClearly) {
  EXPECT_DEATH(PhysicsWorld::Get(), "physics world was used before the runtime made it");
  EXPECT_DEATH(Mixer::Get(), "mixer was used before the runtime made it");
  EXPECT_DEATH(ads::AdEmulator::Get(), "ad emulator was used before the runtime made it");
  EXPECT_DEATH(TypeRegistry::Register<RunProbe>("RunProbe"), "used before the runtime made it");
}

}  // namespace
}  // namespace eng::test
