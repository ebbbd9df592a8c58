// The level fail page: title by race mode, its exits and the flag it leaves for the menu scene.
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"
#include "tests/shell/RacePagesWorld.h"

namespace racetest {
namespace {

using LevelFail = RacePagesWorld;

TEST_F(LevelFail, StartsHiddenAndClearsTimeUp) {
  // Left set, as after a race that ran out of time. The page has to clear it during set-up, or the
  // next race would begin with its time already up.
  LevelFailPage::isTimeUP = true;
  Build();
  EXPECT_FALSE(failGo->activeSelf());
  EXPECT_FALSE(failLoading->activeSelf());
  EXPECT_FALSE(LevelFailPage::isTimeUP);
}

struct TitleCase {
  bool single;
  const char* title;
  bool failedUiShown;
};
class LevelFailTitle : public RacePagesWorld, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(LevelFailTitle, TitleAndFailedPanelFollowTheMode) {
  Menu::isSinglePlayer = GetParam().single;
  WithController();
  Build();
  // The hub clears its result flags on its first frame, so the fail must be reported after it.
  Frames(1);
  hub->ShowLevelFail();
  EXPECT_TRUE(Shown(failGo));
  EXPECT_EQ(fail->Tittle->text, GetParam().title);
  EXPECT_EQ(failedUI->activeSelf(), GetParam().failedUiShown);
  EXPECT_FALSE(bus->activeSelf());
  EXPECT_FALSE(rival->activeSelf());
}

// The failed panel belongs to multiplayer only, along with the title that does not mention a
// level.
INSTANTIATE_TEST_SUITE_P(Modes, LevelFailTitle,
                         ::testing::Values(TitleCase{true, "LEVEL FAIL", false}, TitleCase{false, "QUIT THE RACE", true}));

TEST_F(LevelFail, ReportsItselfToTheAdManager) {
  WithAds();
  Build();
  fail->Open();
  // No frame has run since Open, so the report must be made during the call itself.
  EXPECT_TRUE(Logged("----- RunActions pageType=LF"));
}

struct FailExitCase {
  const char* name;
  bool single;
  bool next;  // Next, else Home
  int stored;  // "next" afterwards, -1: not stored
};
class LevelFailExit : public RacePagesWorld, public ::testing::WithParamInterface<FailExitCase> {};

TEST_P(LevelFailExit, GoesToTheMenuScene) {
  const FailExitCase& c = GetParam();
  Menu::isSinglePlayer = c.single;
  Build();
  fail->Open();
  // Both ways out close the page, show the hub's loading page and lead to the same scene; they
  // differ only in the flag they store.
  if (c.next) fail->Next();
  else fail->Home();
  EXPECT_FALSE(failGo->activeSelf());
  EXPECT_TRUE(Shown(loadingGo));
  EXPECT_TRUE(failLoading->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("next", -1), c.stored);
  EXPECT_FALSE(PlayerPrefs::HasKey("multi")) << "only a multiplayer win leads to the bet-mode page";
  Frames(1);
  EXPECT_EQ(Scene(), "Menu");
}

// Only Next in single-player stores "next" as 1. Next in multiplayer stores nothing, unlike the
// same button on the complete page, which stores "multi".
INSTANTIATE_TEST_SUITE_P(Exits, LevelFailExit,
                         ::testing::Values(FailExitCase{"NextSingle", true, true, 1},
                                           FailExitCase{"NextMulti", false, true, -1},
                                           FailExitCase{"HomeSingle", true, false, -1},
                                           FailExitCase{"HomeMulti", false, false, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace racetest
