// The stakes of a multiplayer race: taken at once from the coins, or nothing at all.
#include "tests/shell/MenuWorld.h"

namespace menutest {
namespace {

// Each tier is tried with a balance that covers its stake and one that is a single coin short. A
// covered stake leaves the coins at once, is kept in the static BetAmount and leads to the bus
// page; otherwise coins, bet and page stay as they were. The remaining tests follow the way in and
// out of the stakes page, including the switch to multiplayer on opening.
struct StakeCase {
  const char* name;
  void (*tier)(BetModePage*);
  int balance;
  bool taken;
  int after;
  int bet;  // BetAmount afterwards; 1 stands for the value before
};

class Stakes : public MenuWorld, public ::testing::WithParamInterface<StakeCase> {};

TEST_P(Stakes, TakeTheStakeAndGoOnToTheBuses) {
  Build(15, 10, true);
  PlayerPrefs::SetInt("STORECOINS", GetParam().balance);
  // A value no tier sets, so a refused stake shows as an unchanged 1.
  BetModePage::BetAmount = 1;
  nav->_selectmultilevelSelect();
  GetParam().tier(bet);
  EXPECT_EQ(Coins(), GetParam().after);
  EXPECT_EQ(BetModePage::BetAmount, GetParam().bet);
  EXPECT_EQ(Shown(betGo), !GetParam().taken);
  EXPECT_EQ(Shown(busesGo), GetParam().taken);
}

INSTANTIATE_TEST_SUITE_P(
    Tiers, Stakes,
    ::testing::Values(StakeCase{"BronzeExact", [](BetModePage* b) { b->BronzeMode(); }, 500, true, 0, 500},
                      StakeCase{"BronzeShort", [](BetModePage* b) { b->BronzeMode(); }, 499, false, 499, 1},
                      StakeCase{"Silver", [](BetModePage* b) { b->SilverMode(); }, 1200, true, 200, 1000},
                      StakeCase{"SilverShort", [](BetModePage* b) { b->SilverMode(); }, 999, false, 999, 1},
                      StakeCase{"Gold", [](BetModePage* b) { b->GoldMode(); }, 3000, true, 500, 2500},
                      StakeCase{"GoldShort", [](BetModePage* b) { b->GoldMode(); }, 2499, false, 2499, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuWorld, OpeningTheStakesSwitchesToMultiplayer) {
  Build(15, 10, true);
  bet->Open();
  EXPECT_FALSE(Menu::isSinglePlayer);
}

TEST_F(MenuWorld, LeavingTheBusesAfterAStakeKeepsItTaken) {
  Build(15, 10, true);
  PlayerPrefs::SetInt("STORECOINS", 1000);
  bet->Open();
  bet->SilverMode();
  // Opening the stakes switched to multiplayer, so this leads to the main menu instead of the
  // levels. The stake of 1000 is not paid back.
  buses->OpenLevelselection();
  EXPECT_EQ(Coins(), 0);
  EXPECT_EQ(BetModePage::BetAmount, 1000);
  EXPECT_TRUE(Shown(menuGo));
}

TEST_F(MenuWorld, BackFromTheStakesShowsOnlyTheMainMenu) {
  Build(15, 10, true);
  bet->Open();
  bet->Back();
  EXPECT_TRUE(Shown(menuGo));
  for (GameObject* g : {profileGo, levelsGo, busesGo, betGo}) EXPECT_FALSE(Shown(g)) << g->name;
}

}  // namespace
}  // namespace menutest
