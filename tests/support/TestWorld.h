#pragma once
// Fixture for unit tests: a fresh runtime (every type of the platform and the game registered, their
// hooks installed) with a fixed 1/60 s frame step, an in-memory preference store, a seeded random
// generator, statics at their program-start values and a captured log.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/app/Runtime.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace eng::test {

// The configuration of a test's runtime: in-memory store, seed 1, no log echo, the game registered.
RuntimeConfig TestRuntimeConfig();

class TestWorld : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Types of the test itself: called once the runtime has registered the platform's and the game's.
  virtual void RegisterTypes() {}

  static constexpr float kStep = 1.f / 60.f;
  // Advances n frames of kStep.
  void Frames(int n = 1);
  // Advances frames for seconds of unscaled time.
  void Seconds(float seconds);
  // A new active root object in the active scene.
  GameObject* Make(const std::string& name, Transform* parent = nullptr);
  GameObject* MakeUi(const std::string& name, Transform* parent = nullptr);
  // An instance of a prefab under assets/ in the active scene; null (and a failure) when it cannot load.
  GameObject* PlacePrefab(const std::string& path);
  // Loads a scene from JSON text as the active scene (its objects get Awake/OnEnable).
  void LoadSceneText(const std::string& json, const std::string& name = "Test");
  // True when a log line containing text was written since the test began.
  bool Logged(const std::string& text) const;
  int LogCount(const std::string& text) const;

  std::unique_ptr<Runtime> runtime;
  Engine* engine = nullptr;
};

}  // namespace eng::test
