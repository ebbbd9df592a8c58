// A scene always ends up with exactly one event system.
#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/ui/EventSystem.h"
#include "shell/EventSystemChecker.h"
#include "tests/support/TestWorld.h"

namespace {

using EventSystemCheckerTest = eng::test::TestWorld;

TEST_F(EventSystemCheckerTest, AddsAForcedEventSystemWhenNoneIsLoaded) {
  // No event system has been made before this line, and no frame runs after it, so the checker
  // must create the missing one while it is being added.
  Make("Checker")->AddComponent<EventSystemChecker>();
  auto systems = eng::FindObjectsOfType<eng::EventSystem>();
  ASSERT_EQ(systems.size(), 1u);
  EXPECT_EQ(systems[0]->gameObject()->name, "EventSystem");
  EXPECT_TRUE(systems[0]->forceModuleActive);
}

TEST_F(EventSystemCheckerTest, LeavesAnExistingEventSystemAlone) {
  // Made before the checker, which must neither add a second event system nor set the forced flag
  // on this one.
  auto* existing = Make("UiInput")->AddComponent<eng::EventSystem>();
  Make("Checker")->AddComponent<EventSystemChecker>();
  auto systems = eng::FindObjectsOfType<eng::EventSystem>();
  ASSERT_EQ(systems.size(), 1u);
  EXPECT_EQ(systems[0], existing);
  EXPECT_FALSE(existing->forceModuleActive);
}

}  // namespace
