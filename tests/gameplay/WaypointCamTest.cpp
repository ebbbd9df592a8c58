// The holder lists itself and its active descendants in hierarchy order; the last holder wins.
#include <gtest/gtest.h>

#include "gameplay/WaypointCam.h"
#include "tests/support/TestWorld.h"

namespace {

using WaypointCamTest = eng::test::TestWorld;

// Reads the static list, so it shows what the latest holder left there. A null entry comes out as
// "<gone>" and fails the comparison instead of being dereferenced.
std::vector<std::string> Names() {
  std::vector<std::string> out;
  for (auto& t : WaypointCam::waypoints) out.push_back(t ? t->gameObject()->name : "<gone>");
  return out;
}

TEST_F(WaypointCamTest, ListsHolderThenActiveDescendantsInHierarchyOrder) {
  eng::GameObject* holder = Make("Path");
  eng::GameObject* a = Make("A", holder->transform());
  Make("A1", a->transform());
  eng::GameObject* hidden = Make("Hidden", holder->transform());
  Make("UnderHidden", hidden->transform());
  // Switched off before the holder is added, so UnderHidden must be missing too, although only its
  // parent was deactivated.
  hidden->SetActive(false);
  Make("B", holder->transform());
  // Added last, and no frame runs before the check: the list has to be filled during AddComponent
  // from the finished tree.
  holder->AddComponent<WaypointCam>();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Path", "A", "A1", "B"}));
}

TEST_F(WaypointCamTest, LastHolderCreatedReplacesTheList) {
  eng::GameObject* first = Make("First");
  Make("F1", first->transform());
  first->AddComponent<WaypointCam>();
  eng::GameObject* second = Make("Second");
  second->AddComponent<WaypointCam>();
  // First and F1 still exist here, so their absence shows that the list is replaced, not appended
  // to.
  EXPECT_EQ(Names(), (std::vector<std::string>{"Second"}));
}

TEST_F(WaypointCamTest, MarkersDefaultToOpaqueRedAndOn) {
  auto* holder = Make("Path")->AddComponent<WaypointCam>();
  EXPECT_EQ(holder->WaypointsColor, (eng::Color{1, 0, 0, 1}));
  EXPECT_TRUE(holder->draw);
}

}  // namespace
