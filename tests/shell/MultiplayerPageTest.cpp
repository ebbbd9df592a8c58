// The race match page: the player's side, the rank formula, the rival drawn after 3 s and the start
// of the race.
#include <algorithm>
#include <climits>

#include "platform/core/Random.h"
#include "tests/shell/MenuWorld.h"

namespace menutest {
namespace {

// Opens the match page and follows it from the player's own side to the drawn rival and the race
// load. Open fills in the name, picture, rank and stake from the preferences and the static
// choices of other pages, so those are set before it. The rival appears about three seconds later,
// drawn from the shared random generator, which a test can seed to foresee the result.
struct RankCase {
  int unlocked;
  const char* rank;
};

class Rank : public MenuWorld, public ::testing::WithParamInterface<RankCase> {};

// The rank is 15 minus the unlocked count, so 16 unlocked gives -1. For INT_MIN the sum would be
// 2147483663, which stops at 2147483647; -2147483632 reaches that end exactly, and INT_MAX gives
// -2147483632 without a limit.
TEST_P(Rank, IsFifteenLessTheUnlockedLevelsUnclamped) {
  Build();
  PlayerPrefs::SetInt("LEVELSUNLOCK", GetParam().unlocked);
  match->Open();
  EXPECT_EQ(match->PlayerRank->text, GetParam().rank);
  // The static copy has to agree with the label.
  EXPECT_EQ(std::to_string(MultiplayerPage::PlayerRankNo), GetParam().rank);
}

// A damaged store's extremes stop at the end of the range instead of overflowing.
INSTANTIATE_TEST_SUITE_P(Unlocks, Rank,
                         ::testing::Values(RankCase{1, "14"}, RankCase{15, "0"}, RankCase{16, "-1"},
                                           RankCase{INT_MIN, "2147483647"}, RankCase{-2147483632, "2147483647"},
                                           RankCase{INT_MAX, "-2147483632"}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

// Capitals by Unicode code point in every script; letters without case and stray bytes stay as they are.
TEST_F(MenuWorld, NameShowsInCapitalsInEveryScript) {
  struct NameCase {
    const char* stored;
    const char* shown;
  };
  const NameCase cases[] = {
      {"Zo\u00eb", "ZO\u00cb"},                                           // Zoë
      {"Jos\u00e9 \u00c5ngstr\u00f6m", "JOS\u00c9 \u00c5NGSTR\u00d6M"},  // José Ångström
      {"\u03a3\u03bf\u03c6\u03af\u03b1", "\u03a3\u039f\u03a6\u038a\u0391"},  // Greek Σοφία
      {"\u0416\u0430\u043d\u043d\u0430", "\u0416\u0410\u041d\u041d\u0410"},  // Cyrillic Жанна
      {"\u738b\u82b3", "\u738b\u82b3"},                                // CJK, no case
      {"ab\xff", "AB\xff"},                                             // not UTF-8: the byte is kept
  };
  Build();
  for (const NameCase& c : cases) {
    SCOPED_TRACE(c.shown);
    PlayerPrefs::SetString("PlayerName", c.stored);
    // Opening again reads the stored name afresh, so one built page serves all cases.
    match->Open();
    EXPECT_EQ(match->PlayerName->text, c.shown);
  }
}

TEST_F(MenuWorld, OpeningShowsThePlayerAndTheStakeWithAnEmptyRival) {
  Build();
  PlayerPrefs::SetString("PlayerName", "ada k");
  SelectProfilePage::SelectPicNum = 2;
  BetModePage::BetAmount = 1000;
  // A leftover rival name, which shows that Open clears the field.
  match->AiName->text = "old";
  match->Open();
  EXPECT_EQ(match->PlayerName->text, "ADA K");
  EXPECT_EQ(match->PlayerPic->sprite, "pic2");
  EXPECT_EQ(match->PlayerAmount->text, "1000");
  EXPECT_EQ(match->AiAmount->text, "1000");
  EXPECT_EQ(match->TotalBetAmount->text, "2000");
  EXPECT_EQ(match->AiName->text, "");
  EXPECT_EQ(match->AiRank->text, "");
  EXPECT_FALSE(letsRace->activeSelf());
}

TEST_F(MenuWorld, DefaultNameShowsInCapitals) {
  Build();
  match->Open();
  EXPECT_EQ(match->PlayerName->text, "PLAYERNAME");
}

TEST_F(MenuWorld, RivalIsDrawnAfterThreeSecondsInPictureNameRankOrder) {
  Build();
  match->Open();
  // Stops just short of three seconds; the 0.1 s further down crosses the mark.
  Seconds(2.95f);
  EXPECT_FALSE(letsRace->activeSelf());
  EXPECT_EQ(match->AiName->text, "");

  // Foretells the draw: seed, take three numbers in the page's order, then seed again so the page
  // gets the same three. A change in the order or number of its draws breaks this test.
  eng::Random::Seed(77);
  const int k = eng::Random::Range(0, 5);
  const int j = eng::Random::Range(0, 10);
  const int rank = eng::Random::Range(1, 15);
  eng::Random::Seed(77);
  Seconds(0.1f);
  EXPECT_TRUE(letsRace->activeSelf());
  EXPECT_FALSE(stripAnim->enabled());
  // Each picture takes 200 units of the strip, so k = 3 leaves it at y = 600.
  EXPECT_EQ(strip->transform()->localPosition, eng::Vector3(0.f, 200.f * static_cast<float>(k), 0.f));
  std::string name = match->AiNames[static_cast<size_t>(j)];
  // The cast matters because toupper is undefined for negative char values. Working byte by byte,
  // this suits plain ASCII names.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  EXPECT_EQ(match->AiName->text, name);
  EXPECT_EQ(match->AiRank->text, std::to_string(rank));
}

TEST_F(MenuWorld, RivalDrawsStayInRange) {
  Build();
  for (int run = 0; run < 40; ++run) {
    // Draws directly, without the three-second wait and without a fixed seed; forty runs sample
    // the range. The rank's upper bound of 15 is exclusive, hence at most 14.
    match->ActivaterPlayer2();
    const float y = strip->transform()->localPosition.y;
    EXPECT_TRUE(y == 0.f || y == 200.f || y == 400.f || y == 600.f || y == 800.f) << y;
    const int rank = std::stoi(match->AiRank->text);
    EXPECT_GE(rank, 1);
    EXPECT_LE(rank, 14);
  }
}

TEST_F(MenuWorld, LetsRaceLoadsTheRaceScene) {
  Build();
  match->Open();
  Seconds(3.1f);
  match->StartRace();
  // The loading page shows at once, while the scene itself changes during the next frame.
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_FALSE(Shown(matchGo));
  Frames(1);
  EXPECT_EQ(Scene(), "Theme_1");
}

}  // namespace
}  // namespace menutest
