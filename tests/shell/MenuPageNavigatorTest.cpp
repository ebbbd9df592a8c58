// The page the menu scene opens on: profile on the first visit, the main menu later, and the return
// from a race to the levels or the stakes.
#include "tests/shell/MenuWorld.h"

namespace menutest {
namespace {

// Each test builds the menu pages with a navigator, lets one frame pass for it to pick a page, and
// then checks which pages are visible. The stored flags have to be written before that frame,
// because the navigator chooses from them. The last test calls the navigator's switching methods
// directly instead.
TEST_F(MenuWorld, FirstVisitOpensTheProfilePage) {
  Build(15, 10, true);
  Frames(1);
  EXPECT_TRUE(Shown(profileGo));
  EXPECT_FALSE(Shown(menuGo));
  EXPECT_EQ(PlayerPrefs::GetString("isFirstTime"), "true");
}

TEST_F(MenuWorld, LaterVisitsOpenTheMainMenu) {
  PlayerPrefs::SetString("isFirstTime", "false");  // only its presence counts
  Build(15, 10, true);
  Frames(1);
  EXPECT_TRUE(Shown(menuGo));
  EXPECT_FALSE(Shown(profileGo));
}

struct ReturnCase {
  const char* name;
  int next, multi;
  bool levels, stakes, menu;
};

class ReturnFromRace : public MenuWorld, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnFromRace, LandsOnThePageTheResultAskedFor) {
  // With the first-visit key present the profile page stays out of the way, so the two flags alone
  // decide.
  PlayerPrefs::SetString("isFirstTime", "true");
  PlayerPrefs::SetInt("next", GetParam().next);
  PlayerPrefs::SetInt("multi", GetParam().multi);
  Build(15, 10, true);
  Frames(1);
  EXPECT_EQ(Shown(levelsGo), GetParam().levels);
  EXPECT_EQ(Shown(betGo), GetParam().stakes);
  EXPECT_EQ(Shown(menuGo), GetParam().menu);
  // A flag of 1 is used up and reset to 0, so the next menu visit does not repeat the jump, while
  // a 2 stays 2. When both are 1, both are cleared although one page opens.
  EXPECT_EQ(PlayerPrefs::GetInt("next", -1), GetParam().next == 1 ? 0 : GetParam().next);
  EXPECT_EQ(PlayerPrefs::GetInt("multi", -1), GetParam().multi == 1 ? 0 : GetParam().multi);
}

INSTANTIATE_TEST_SUITE_P(Flags, ReturnFromRace,
                         ::testing::Values(ReturnCase{"Neither", 0, 0, false, false, true},
                                           ReturnCase{"Next", 1, 0, true, false, false},
                                           ReturnCase{"Multi", 0, 1, false, true, false},
                                           ReturnCase{"BothStakesWin", 1, 1, false, true, false},
                                           ReturnCase{"OtherValuesIgnored", 2, 2, false, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWorld, SwitchesShowOnePageAndTheBetPageCanOverlay) {
  Build(15, 10, true);
  Frames(1);
  nav->ShowUpgrade();
  EXPECT_TRUE(Shown(busesGo));
  EXPECT_FALSE(Shown(profileGo));
  // The bet page opens over the buses without closing them; the level selection below closes both.
  nav->ShowMultiLevel();
  EXPECT_TRUE(Shown(busesGo));
  EXPECT_TRUE(Shown(betGo));
  nav->Levelselection();
  EXPECT_TRUE(Shown(levelsGo));
  for (GameObject* g : {menuGo, profileGo, busesGo, betGo}) EXPECT_FALSE(Shown(g)) << g->name;
}

}  // namespace
}  // namespace menutest
