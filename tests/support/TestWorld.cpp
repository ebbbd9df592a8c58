#include "tests/support/TestWorld.h"

#include <cmath>

#include "platform/android/AndroidHost.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Random.h"
#include "platform/core/Registry.h"
#include "platform/core/SceneFile.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/render/GUI.h"

namespace eng::test {

void TestWorld::SetUp() {
  Log::SetEcho(false);
  Log::Clear();
  // Prefabs cached by an earlier test belong to an engine that is gone.
  SceneFiles::ClearCache();
  engine = new Engine();
  PlayerPrefs::OpenInMemory();
  Random::Seed(1);
  TypeRegistry::ResetStatics();
  Time::Reset();
  GUI::Reset();  // notices are timed on the clock just reset
  Input::Reset();
  Application::Reset();
}

void TestWorld::TearDown() {
  engine->Clear();
  SceneFiles::ClearCache();
  delete engine;
  engine = nullptr;
  PlayerPrefs::Close();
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
  for (const LogLine& l : Log::Lines())
    if (l.text.find(text) != std::string::npos) ++n;
  return n;
}

}  // namespace eng::test
