// The rival of a race against the computer, on every level's own road with its waypoint traffic,
// while the player's bus stands at the start.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "gameplay/LevelManager.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "shell/GameplayUi.h"
#include "shell/Menu.h"
#include "tests/support/TestWorld.h"

namespace {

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
  double RaceTime(double limit) {
    GameplayUi* hub = GameplayUi::Obj.get();
    const double t0 = eng::Time::time;
    const int frames = static_cast<int>(limit * 60);
    for (int f = 0; f < frames; ++f) {
      Frames(1);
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
  for (unsigned seed = 2; seed <= 21; ++seed) {
    eng::Random::Seed(seed);
    LoadRace(n, true);
    const double t = RaceTime(clear * 1.5);
    EXPECT_GT(t, 0) << "seed " << seed << ": the rival never finished";
    EXPECT_LE(t, clear * 1.25) << "seed " << seed << ": " << t << " s against " << clear << " s with no traffic";
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, RivalFinishTest, ::testing::Range(1, 16));

}  // namespace
