// The level complete page: the single-player settlement, the multiplayer result and the exits.
#include <climits>

#include "platform/core/Random.h"
#include "shell/BetModePage.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"
#include "shell/PlayerData.h"
#include "shell/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "tests/shell/RacePagesWorld.h"

namespace racetest {
namespace {

using LevelComplete = RacePagesWorld;

TEST_F(LevelComplete, StartsHiddenWithItsLoadingIndicatorHidden) {
  // Stands for results left over from an earlier race. The page clears both while it is being set
  // up, so a test that needs a winner must set the flag after Build.
  LevelCompletePage::IsPlayerFirst = LevelCompletePage::IsAiFirst = true;
  Build();
  EXPECT_FALSE(completeGo->activeSelf());
  EXPECT_FALSE(completeLoading->activeSelf());
  EXPECT_FALSE(LevelCompletePage::IsPlayerFirst);
  EXPECT_FALSE(LevelCompletePage::IsAiFirst);
  EXPECT_EQ(LevelCompletePage::Obj.get(), complete);
}

TEST_F(LevelComplete, SinglePlayerPaysTheCoinPrizeOnceAndAddsScoreAndRewardToTheTotal) {
  PlayerPrefs::SetInt("TotalScore", 1000);
  PlayerData::SET_COINS(40);
  Build();
  Frames(1);
  hub->ShowLevelComplete();
  ASSERT_TRUE(Shown(completeGo));
  const int score = Number(complete->LevelScore_Txt.get());
  const int reward = Number(complete->RaceReward_Txt.get());
  const int prize = Number(complete->CoinsEarn_Txt.get());
  // The limits follow from the draws Range(400, 1000), Range(500, 750) and Range(500, 1000), whose
  // upper ends are left out.
  EXPECT_GE(score, 400);
  EXPECT_LE(score, 999);
  EXPECT_GE(reward, 500);
  EXPECT_LE(reward, 749);
  EXPECT_GE(prize, 500);
  EXPECT_LE(prize, 999);
  // With a score of 600, a reward of 550 and a prize of 700, the total would go from 1000 to 2150
  // and the coins from 40 to 740.
  EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 1000 + score + reward);
  EXPECT_EQ(Coins(), 40 + prize) << "only the coin prize is paid";
  Frames(30);
  EXPECT_EQ(Coins(), 40 + prize) << "nothing more is paid while the page stays open";
}

TEST_F(LevelComplete, FirstCompletionStartsTheTotalFromNothing) {
  Build();
  complete->Open();
  // A missing total counts as 0 when the sum is made. The default of -1 on this read makes the
  // test fail if the page stored nothing.
  EXPECT_EQ(PlayerPrefs::GetInt("TotalScore", -1),
            Number(complete->LevelScore_Txt.get()) + Number(complete->RaceReward_Txt.get()));
}

// Totals near the top of the range (an edited store) stop there instead of wrapping round.
TEST_F(LevelComplete, SettlementStopsAtTheTopOfTheRange) {
  // The smallest possible additions are 400 + 500 to the total and 500 to the coins, so starting
  // 100 below the top makes both sums pass it whatever is drawn.
  PlayerPrefs::SetInt("TotalScore", INT_MAX - 100);
  PlayerData::SET_COINS(INT_MAX - 100);
  // The level has to be at least the stored count for the page to raise that count, so both are
  // set to the maximum to reach the addition that could overflow.
  LevelSelectPage::CurrentLevel = INT_MAX;
  PlayerPrefs::SetInt("LEVELSUNLOCK", INT_MAX);
  Build();
  complete->Open();
  EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), INT_MAX);
  EXPECT_EQ(Coins(), INT_MAX);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVELSUNLOCK"), INT_MAX);
}

TEST_F(LevelComplete, DrawsComeFromTheSeededGeneratorInScoreRewardPrizeOrder) {
  eng::Random::Seed(99);
  const int score = eng::Random::Range(400, 1000);
  const int reward = eng::Random::Range(500, 750);
  const int prize = eng::Random::Range(500, 1000);
  Build();
  // Seeding again after Build puts the generator back at the start of the sequence, so anything
  // drawn during set-up cannot shift the three values. Changing the order of the draws in the page
  // would break this test.
  eng::Random::Seed(99);
  complete->Open();
  EXPECT_EQ(complete->LevelScore_Txt->text, std::to_string(score));
  EXPECT_EQ(complete->RaceReward_Txt->text, std::to_string(reward));
  EXPECT_EQ(complete->CoinsEarn_Txt->text, std::to_string(prize));
}

// The level just completed, LEVELSUNLOCK before the page opens, and its value afterwards.
struct UnlockCase {
  int level, stored, expected;
};
class LevelUnlock : public RacePagesWorld, public ::testing::WithParamInterface<UnlockCase> {};

TEST_P(LevelUnlock, NextLevelOpensOnlyWhenTheLevelIsNotBelowTheStoredCount) {
  LevelSelectPage::CurrentLevel = GetParam().level;
  PlayerPrefs::SetInt("LEVELSUNLOCK", GetParam().stored);
  Build();
  complete->Open();
  EXPECT_EQ(PlayerPrefs::GetInt("LEVELSUNLOCK"), GetParam().expected);
}

// Level 2 with 3 stored is a replay and opens nothing. Level 6 with 3 stored gives 4, because the
// stored count grows by one and is not set from the level. Completing level 15 takes the count to
// 16, one more than the level grid has entries.
INSTANTIATE_TEST_SUITE_P(Levels, LevelUnlock,
                         ::testing::Values(UnlockCase{3, 3, 4}, UnlockCase{2, 3, 3}, UnlockCase{15, 15, 16},
                                           UnlockCase{6, 3, 4}, UnlockCase{1, 1, 2}));

TEST_F(LevelComplete, SinglePlayerShowsTheStripsAndHidesThePosition) {
  Build();
  // Everything is first put in the opposite state, so the checks pass only if Open itself switches
  // each object.
  for (GameObject* s : strips) s->SetActive(false);
  congrats->SetActive(false);
  complete->position->SetActive(true);
  complete->Open();
  for (GameObject* s : strips) EXPECT_TRUE(Shown(s));
  EXPECT_TRUE(Shown(congrats));
  EXPECT_FALSE(complete->position->activeSelf());
}

TEST_F(LevelComplete, HidesThePlacedBusAndRival) {
  WithController();
  Build();
  Frames(1);
  hub->ShowLevelComplete();
  EXPECT_FALSE(bus->activeSelf());
  EXPECT_FALSE(rival->activeSelf());
}

TEST_F(LevelComplete, OpensWithoutControllerOrAdManager) {
  Build();
  complete->Open();
  EXPECT_TRUE(Shown(completeGo));
}

TEST_F(LevelComplete, MultiplayerWinPaysTwiceTheStakeAndLeavesProgressAlone) {
  Menu::isSinglePlayer = false;
  BetModePage::BetAmount = 1000;
  PlayerPrefs::SetInt("TotalScore", 321);
  PlayerPrefs::SetInt("LEVELSUNLOCK", 1);
  PlayerData::SET_COINS(0);
  Build();
  // Must come after Build, which clears both racer flags; set earlier, the race would be settled
  // as a loss.
  LevelCompletePage::IsPlayerFirst = true;
  complete->Open();
  // Twice the stake of 1000 on top of 0 coins. The count of 1 checked below would have become 2
  // had this been a single-player completion of level 1.
  EXPECT_EQ(Coins(), 2000);
  EXPECT_EQ(PlayerPrefs::GetInt("TotalScore"), 321);
  EXPECT_EQ(PlayerPrefs::GetInt("LEVELSUNLOCK"), 1);
  EXPECT_EQ(complete->LevelPosition_Txt->text, "1");
  EXPECT_EQ(complete->Tittle->text, "RACE WIN");
  EXPECT_TRUE(Shown(congrats));
  EXPECT_TRUE(Shown(positionGo));
  for (GameObject* s : strips) EXPECT_FALSE(s->activeSelf());
  EXPECT_FALSE(Shown(failGo));
}

TEST_F(LevelComplete, MultiplayerLossAlsoOpensTheFailPageAndPaysNothing) {
  Menu::isSinglePlayer = false;
  PlayerData::SET_COINS(700);
  WithAds();
  Build();
  // Drops the lines written during set-up, so the search below sees only what opening the page
  // logs.
  eng::Log::Clear();
  complete->Open();  // neither racer marked first counts as a loss
  EXPECT_EQ(complete->LevelPosition_Txt->text, "2");
  EXPECT_EQ(complete->Tittle->text, "RACE LOST");
  EXPECT_FALSE(congrats->activeSelf());
  EXPECT_TRUE(Shown(failGo));
  EXPECT_EQ(fail->Tittle->text, "QUIT THE RACE");
  EXPECT_TRUE(Shown(failedUI));
  EXPECT_EQ(Coins(), 700);
  // The fail page reports itself first, from inside the complete page's opening.
  int lf = -1, lc = -1, i = 0;
  // Remembers the position of the first line of each kind, with -1 for not found.
  for (const auto& line : eng::Log::Lines()) {
    if (line.text == "----- RunActions pageType=LF" && lf < 0) lf = i;
    if (line.text == "----- RunActions pageType=LC" && lc < 0) lc = i;
    ++i;
  }
  // Both must be found before they are compared: a missing LF line would leave lf at -1, which is
  // less than any position and would pass the order check.
  ASSERT_GE(lf, 0);
  ASSERT_GE(lc, 0);
  EXPECT_LT(lf, lc);
}

TEST_F(LevelComplete, MultiplayerLossPlaysBothTheFailAndTheWinSound) {
  Menu::isSinglePlayer = false;
  GameObject* soundGo = Make("Sound");
  // Kept inactive while the two sources are made and assigned, so the manager is switched on with
  // both already in place.
  soundGo->SetActive(false);
  auto* sound = soundGo->AddComponent<SoundManager>();
  auto* win = Make("Win", soundGo->transform())->AddComponent<eng::AudioSource>();
  auto* lose = Make("Lose", soundGo->transform())->AddComponent<eng::AudioSource>();
  sound->audio_levelWin = win;
  sound->audio_levelFail = lose;
  soundGo->SetActive(true);
  Build();
  complete->Open();
  EXPECT_EQ(lose->playCount(), 1u);
  EXPECT_EQ(win->playCount(), 1u) << "the win sound plays after a loss too";
}

TEST_F(LevelComplete, ShareNowPaysNoCoins) {
  WithAds();
  PlayerData::SET_COINS(100);
  Build();
  complete->Open();
  // Read after Open, because opening the page pays the coin prize. The seconds that follow give a
  // delayed payment time to show up.
  const int before = Coins();
  complete->ShareNow();
  Seconds(4.f);
  EXPECT_EQ(Coins(), before);
}

enum class Exit { Next, Retry, Home };
struct ExitCase {
  const char* name;
  bool single;
  Exit exit;
  const char* scene;
  // The values expected in the store after leaving. A flag that is written is 1, so -1 as the read
  // default cannot be confused with it.
  int next, multi;  // -1: not stored
};
class LevelCompleteExit : public RacePagesWorld, public ::testing::WithParamInterface<ExitCase> {};

TEST_P(LevelCompleteExit, LeavesForTheSceneWithItsFlag) {
  const ExitCase& c = GetParam();
  Menu::isSinglePlayer = c.single;
  Build();
  Frames(1);
  complete->Open();
  switch (c.exit) {
    case Exit::Next: complete->Next(); break;
    case Exit::Retry: complete->Retry(); break;
    case Exit::Home: complete->Home(); break;
  }
  EXPECT_FALSE(completeGo->activeSelf());
  EXPECT_TRUE(Shown(loadingGo)) << "the hub's loading page";
  EXPECT_TRUE(completeLoading->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetInt("next", -1), c.next);
  EXPECT_EQ(PlayerPrefs::GetInt("multi", -1), c.multi);
  // The scene changes only on the following frame, so the closed page and the loading page have to
  // be checked before this step.
  Frames(1);
  EXPECT_EQ(Scene(), c.scene);
}

// Only Next leaves a flag for the menu scene: "next" in single-player, "multi" in multiplayer.
// Home opens the same scene with neither, and Retry loads Theme_1 again in both modes.
INSTANTIATE_TEST_SUITE_P(
    Exits, LevelCompleteExit,
    ::testing::Values(ExitCase{"NextSingle", true, Exit::Next, "Menu", 1, -1},
                      ExitCase{"NextMulti", false, Exit::Next, "Menu", -1, 1},
                      ExitCase{"RetrySingle", true, Exit::Retry, "Theme_1", -1, -1},
                      ExitCase{"RetryMulti", false, Exit::Retry, "Theme_1", -1, -1},
                      ExitCase{"HomeSingle", true, Exit::Home, "Menu", -1, -1},
                      ExitCase{"HomeMulti", false, Exit::Home, "Menu", -1, -1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace racetest
