/*
 * Builds a new runtime for each test and drives it by hand: time moves only when a test calls
 * Frames or Seconds. The other helpers create objects or load scenes through that runtime's engine
 * and search its log, so they work only between SetUp and TearDown.
 */
#include "tests/support/TestWorld.h"

#include <cmath>

#include "platform/android/AndroidHost.h"
#include "platform/core/Input.h"
#include "platform/core/SceneFile.h"
#include "shell/GameModules.h"

namespace eng::test {

RuntimeConfig TestRuntimeConfig() {
  RuntimeConfig c;
  c.seed = 1;
  c.echoLog = false;
  c.modules = GameModules();
  return c;
}

void TestWorld::SetUp() {
  runtime = std::make_unique<Runtime>(TestRuntimeConfig());
  engine = &runtime->engine();
  RegisterTypes();
}

void TestWorld::TearDown() {
  // The engine belongs to the runtime, so the borrowed pointer is cleared before its owner goes.
  engine = nullptr;
  runtime.reset();
}

void TestWorld::Frames(int n) {
  for (int i = 0; i < n; ++i) {
    Input::BeginFrame();
    engine->Step(kStep);
    // As the runners do: what the frame posted to the Android UI thread lands in this frame.
    android::AndroidHost::Get().FlushUiThread();
  }
}

void TestWorld::Seconds(float seconds) {
  // The tolerance keeps a whole number of frames from rounding up to one more.
  Frames(static_cast<int>(std::ceil(seconds / kStep - 1e-4f)));
}

GameObject* TestWorld::Make(const std::string& name, Transform* parent) {
  return engine->CreateObject(name, parent, false);
}

GameObject* TestWorld::MakeUi(const std::string& name, Transform* parent) {
  return engine->CreateObject(name, parent, true);
}

GameObject* TestWorld::PlacePrefab(const std::string& path) {
  std::string err;
  GameObject* t = SceneFiles::Prefab(path, err);
  EXPECT_NE(t, nullptr) << err;
  // A prefab that fails to load is recorded as a failure but the test runs on, so callers must
  // handle null.
  return t ? engine->Instantiate(t) : nullptr;
}

void TestWorld::LoadSceneText(const std::string& json, const std::string& name) {
  const std::string err = engine->LoadSceneWith(
      name, [&](const std::string&, Scene& into) { return SceneFiles::LoadText(json, name + ".json", into); });
  if (!err.empty()) ADD_FAILURE() << "scene " << name << " did not load: " << err;
}

bool TestWorld::Logged(const std::string& text) const { return LogCount(text) > 0; }

int TestWorld::LogCount(const std::string& text) const {
  int n = 0;
  // Counts matching lines, so text that occurs twice in one line adds one.
  for (const LogLine& l : Log::Lines())
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace eng::test
