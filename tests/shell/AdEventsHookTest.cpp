// The hook's object outlives a scene load.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "shell/AdEventsHook.h"
#include "tests/support/TestWorld.h"

namespace {

using AdEventsHookTest = eng::test::TestWorld;

// Two objects are made before an empty scene is loaded; the plain one must be gone a frame later,
// which shows that the hook is what kept the other alive.
TEST_F(AdEventsHookTest, ObjectSurvivesTheNextScene) {
  eng::Ptr<eng::GameObject> kept = Make("AdEvents");
  kept->AddComponent<AdEventsHook>();
  eng::Ptr<eng::GameObject> other = Make("Other");
  engine->LoadSceneWith("Next", [](const std::string&, eng::Scene&) { return std::string(); });
  Frames(1);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(other);
}

}  // namespace
