// The rival of a race against the computer, on every level's own road with its waypoint traffic,
// while the player's bus stands at the start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "gameplay/LevelManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/AiCarController.h"
#include "shell/GameplayUi.h"
#include "shell/Menu.h"
#include "tests/support/TestWorld.h"

namespace {

// A race runs many times slower under AddressSanitizer: there a few seeds look for memory faults, and
// the plain build checks the tuning on all twenty.
#if defined(__SANITIZE_ADDRESS__)
constexpr unsigned kLastSeed = 4;
#else
constexpr unsigned kLastSeed = 21;
#endif

class RivalFinishTest : public eng::test::TestWorld, public ::testing::WithParamInterface<int> {
 protected:
  // The race scene with its level list narrowed to level n, so the multiplayer draw lands on it.
  void LoadRace(int n, bool traffic) {
    std::ifstream in("assets/scenes/Theme_1.json");
    ASSERT_TRUE(in) << "assets/scenes/Theme_1.json";
    nlohmann::json doc = nlohmann::json::parse(in);
    for (auto& o : doc["objects"])
      if (o.contains("components"))
        for (auto& c : o["components"])
          if (c["type"] == "LevelManager")
            c["fields"]["AllLevels"] = nlohmann::json::array({{{"asset", "prefabs/levels/Level_" + std::to_string(n)}}});
    Menu::isSinglePlayer = false;
    LoadSceneText(doc.dump(), "Theme_1");
    if (!traffic) {
      eng::GameObject* level = LevelManager::Obj->_level.get();
      ASSERT_NE(level, nullptr);
      if (eng::Transform* t = level->transform()->Find("Traffic")) t->gameObject()->SetActive(false);
    }
  }
  // Seconds from the load until the rival crosses the finish, or a negative value.
  // How close any AI car other than the rival came to the rival's lane (the line of its waypoints)
  // on the straights; in a bend a car cuts in a little.
  float closestToRivalLane = 1e9f;
  void LaneCheck() {
    eng::GameObject* rival = LevelManager::Obj ? LevelManager::Obj->_ai[0].get() : nullptr;
    eng::GameObject* lane = eng::GameObject::Find("Waypoints");
    if (!rival || !lane) return;
    const auto& wps = lane->transform()->children();
    for (eng::AiCarController* ai : eng::FindObjectsOfType<eng::AiCarController>()) {
      if (ai->gameObject() == rival) continue;
      const eng::Vector3 p = ai->transform()->position();
      float best = 1e9f;
      size_t at = 0;
      for (size_t i = 1; i < wps.size(); ++i) {
        const eng::Vector3 a = wps[i - 1]->position(), b = wps[i]->position();
        const glm::vec2 ab(b.x - a.x, b.z - a.z), ap(p.x - a.x, p.z - a.z);
        const float t = std::clamp(glm::dot(ap, ab) / glm::dot(ab, ab), 0.f, 1.f);
        if (const float d = glm::length(ap - ab * t); d < best) best = d, at = i;
      }
      auto heading = [&](size_t i) {
        const eng::Vector3 d = wps[std::min(i, wps.size() - 1)]->position() - wps[i - 1]->position();
        return glm::normalize(glm::vec2(d.x, d.z));
      };
      // Two legs of straight road either side, so that a car still settling out of a bend is not judged.
      bool straight = at >= 3 && at + 2 < wps.size();
      for (size_t i = at - 2; straight && i < at + 2; ++i) straight = glm::dot(heading(i), heading(i + 1)) > 0.999f;
      if (straight) closestToRivalLane = std::min(closestToRivalLane, best);
    }
  }
  // With release times, end traffic comes then, as if the player's bus ran on ahead and passed its
  // triggers.
  double RaceTime(double limit, std::vector<double> endTraffic = {}) {
    GameplayUi* hub = GameplayUi::Obj.get();
    const double t0 = eng::Time::time;
    const int frames = static_cast<int>(limit * 60);
    for (int f = 0; f < frames; ++f) {
      if (!endTraffic.empty() && eng::Time::time - t0 >= endTraffic.front()) {
        LevelManager::Obj->GenarateEndTraffic();
        endTraffic.erase(endTraffic.begin());
      }
      Frames(1);
      if (f % 15 == 0) LaneCheck();
      if (!hub) hub = GameplayUi::Obj.get();
      if (hub && hub->isAiReached) return eng::Time::time - t0;
    }
    return -1;
  }
};

TEST_P(RivalFinishTest, RivalFinishesWithinAQuarterOfItsClearRoadTime) {
  const int n = GetParam();
  eng::Random::Seed(1);
  LoadRace(n, false);
  const double clear = RaceTime(200);
  ASSERT_GT(clear, 0) << "the rival does not finish level " << n << " even on a clear road";
  for (unsigned seed = 2; seed <= kLastSeed; ++seed) {
    eng::Random::Seed(seed);
    LoadRace(n, true);
    const double t = RaceTime(clear * 1.5);
    EXPECT_GT(t, 0) << "seed " << seed << ": the rival never finished";
    EXPECT_LE(t, clear * 1.25) << "seed " << seed << ": " << t << " s against " << clear << " s with no traffic";
  }
}

// End traffic coming back down the road keeps out of the rival's lane.
TEST_P(RivalFinishTest, EndTrafficLetsTheRivalThrough) {
  const int n = GetParam();
  eng::Random::Seed(1);
  LoadRace(n, false);
  const double clear = RaceTime(200);
  ASSERT_GT(clear, 0);
  for (unsigned seed : {2u, 3u, 4u}) {
    eng::Random::Seed(seed);
    LoadRace(n, false);
    closestToRivalLane = 1e9f;
    const double t = RaceTime(clear * 1.5, {clear * 0.4, clear * 0.45, clear * 0.5});
    EXPECT_EQ(LevelManager::Obj->EndTrafficIndex, 3);
    EXPECT_GT(closestToRivalLane, 1.5f) << "seed " << seed << ": end traffic came within " << closestToRivalLane << " of the rival's lane";
    EXPECT_GT(t, 0) << "seed " << seed << ": the rival never finished";
    EXPECT_LE(t, clear * 1.25) << "seed " << seed << ": " << t << " s against " << clear << " s with no traffic";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, RivalFinishTest, ::testing::Range(1, 16));

// A bus knocked by traffic can come to rest on one side's wheels and the other edge of its hull.
// From there its wheels must still reach the ground, or it never drives again. The rival drives on
// by itself; a player's bus stands on its wheels for the player to drive on.
struct HullCase {
  const char* prefab;
  float roll;
  bool drivesItself;
};

class BusOnItsHullTest : public eng::test::TestWorld, public ::testing::WithParamInterface<HullCase> {};

TEST_P(BusOnItsHullTest, GetsBackOnItsWheels) {
  const HullCase c = GetParam();
  eng::GameObject* level = PlacePrefab("prefabs/levels/Level_1");
  ASSERT_TRUE(level);
  if (eng::Transform* car = level->transform()->Find("ScriptedCar")) car->gameObject()->SetActive(false);
  eng::GameObject* bus = PlacePrefab(std::string("prefabs/buses/") + c.prefab);
  ASSERT_TRUE(bus);
  // Its lower hull edge just on the ground, on the rival's lane by its third waypoint.
  const eng::BoxCollider* hull = bus->GetComponent<eng::BoxCollider>();
  ASSERT_NE(hull, nullptr);
  const float a = glm::radians(std::abs(c.roll));
  const float edge = hull->center.y - hull->size.y / 2;
  bus->transform()->SetPosition({-2.8f, hull->size.x / 2 * std::sin(a) - edge * std::cos(a) + 0.02f, 60.f});
  bus->transform()->SetEulerAngles({0.f, 0.f, c.roll});
  Seconds(4.f);
  int grounded = 0;
  for (eng::WheelCollider* w : bus->GetComponentsInChildren<eng::WheelCollider>()) grounded += w->isGrounded();
  EXPECT_EQ(grounded, 4);
  EXPECT_GT(bus->transform()->up().y, 0.99f);
  if (!c.drivesItself) return;
  const float z = bus->transform()->position().z;
  Seconds(4.f);
  EXPECT_GT(bus->transform()->position().z, z + 30.f) << "the rival does not drive on";
}

INSTANTIATE_TEST_SUITE_P(Rolls, BusOnItsHullTest,
                         ::testing::Values(HullCase{"RivalBus1", -18.f, true}, HullCase{"RivalBus1", 18.f, true},
                                           HullCase{"Bus1", -18.f, false}, HullCase{"Bus10", 18.f, false}));

}  // namespace
