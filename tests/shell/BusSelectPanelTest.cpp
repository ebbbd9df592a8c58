// The bus selection page: lock keys, price tag and stat bars, stepping, buying, the share unlock
// and the start of the race.
#include "tests/shell/MenuWorld.h"

namespace menutest {
namespace {

// The tests open the page over a fresh menu, step through the buses and press its one play button,
// which buys a locked bus and starts the race with an unlocked one. Locks live in PlayerPrefs
// under keys counted from 1, while CurrentIndex and the models count from 0, so index 4 belongs to
// Bike5. Anything that must be in the stored data, such as coins or an unlocked bus, is written
// before the page opens. Menu::isSinglePlayer decides where play and back lead.
class BusWorld : public MenuWorld {
 protected:
  // Opens the page and runs its first frame.
  void OpenBuses(int busCount = 10) {
    Build(15, busCount);
    buses->Open();
    Frames(1);
  }
  // Steps forward only, and index must be below the bus count: NextClick stops at the last bus, so
  // the loop would never end.
  void Show(int index) {
    while (buses->CurrentIndex < index) buses->NextClick();
  }
  std::vector<float> Bars() const {
    std::vector<float> v;
    for (Image* b : bars) v.push_back(b->fillAmount());
    return v;
  }
};

TEST_F(BusWorld, FirstOpeningCreatesTheLocksAndShowsTheFirstBus) {
  OpenBuses();
  EXPECT_EQ(PlayerPrefs::GetString("Bike1"), "Unlock");
  for (int i = 2; i <= 10; ++i) EXPECT_EQ(PlayerPrefs::GetString("Bike" + std::to_string(i)), "Lock") << i;
  for (size_t i = 0; i < models.size(); ++i) EXPECT_EQ(models[i]->activeSelf(), i == 0) << i;
  EXPECT_EQ(Bars(), (std::vector<float>{0.4f, 0.5f, 0.8f, 0.3f}));
  EXPECT_FALSE(priceTag->activeSelf());
  EXPECT_FALSE(coinImg->activeSelf());
  EXPECT_EQ(playText->text, "PLAY");
}

TEST_F(BusWorld, StoredLocksAreReadNotOverwritten) {
  PlayerPrefs::SetString("Bike3", "Unlock");
  OpenBuses();
  EXPECT_EQ(PlayerPrefs::GetString("Bike3"), "Unlock");
  // The page's own list counts from 0, so entry 2 holds the lock of Bike3.
  EXPECT_EQ(buses->BusUnlock[2], "Unlock");
  Show(2);
  EXPECT_FALSE(priceTag->activeSelf());
}

TEST_F(BusWorld, ALockedBusShowsItsPrice) {
  OpenBuses();
  Show(4);
  EXPECT_TRUE(models[4]->activeSelf());
  EXPECT_FALSE(models[0]->activeSelf());
  EXPECT_TRUE(priceTag->activeSelf());
  EXPECT_TRUE(coinImg->activeSelf());
  // While the bus is locked, the play button's text is its price.
  EXPECT_EQ(playText->text, "35000");
}

TEST_F(BusWorld, StepsStopAtBothEnds) {
  OpenBuses(3);
  buses->PrevClick();
  EXPECT_EQ(buses->CurrentIndex, 0);
  buses->NextClick();
  buses->NextClick();
  // With three buses the second step already reached index 2, so this one must change nothing.
  buses->NextClick();
  EXPECT_EQ(buses->CurrentIndex, 2);
  EXPECT_TRUE(models[2]->activeSelf());
}

TEST_F(BusWorld, BusesPastTheSeventhKeepTheBarsOfTheBusBefore) {
  OpenBuses();
  Show(6);
  const std::vector<float> sixth{0.5f, 0.8f, 0.5f, 0.6f};
  EXPECT_EQ(Bars(), sixth);
  // Moves to index 7, the eighth bus, which must leave the four bars as index 6 set them.
  buses->NextClick();
  EXPECT_EQ(buses->CurrentIndex, 7);
  EXPECT_EQ(Bars(), sixth);
}

TEST_F(BusWorld, SteppingFromAnUnlockedBusShowsThePlayButton) {
  OpenBuses();
  // Hidden by hand, so only the step itself can bring the button back.
  playBtn->SetActive(false);
  buses->NextClick();  // from bus 0, unlocked
  EXPECT_TRUE(playBtn->activeSelf());
  playBtn->SetActive(false);
  buses->NextClick();  // from bus 1, locked
  EXPECT_FALSE(playBtn->activeSelf());
}

// The bus at index 1 costs 5000: a balance of 4999 buys nothing, 5000 leaves 0 and 7000 leaves
// 2000.
struct BuyCase {
  int balance;
  bool bought;
  int after;
};

class BusPurchase : public BusWorld, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BusPurchase, PaysThePriceOnlyWhenCovered) {
  PlayerPrefs::SetInt("STORECOINS", GetParam().balance);
  OpenBuses();
  Show(1);
  buses->SelectBus();
  EXPECT_EQ(Coins(), GetParam().after);
  EXPECT_EQ(PlayerPrefs::GetString("Bike2"), GetParam().bought ? "Unlock" : "Lock");
  EXPECT_EQ(priceTag->activeSelf(), !GetParam().bought);
  // Buying never starts the race.
  EXPECT_EQ(BusSelectPanel::CurrentBusNo, 0);
  EXPECT_TRUE(Shown(busesGo));
  Frames(1);
  EXPECT_NE(Scene(), "Theme_1");
}

INSTANTIATE_TEST_SUITE_P(Balances, BusPurchase,
                         ::testing::Values(BuyCase{4999, false, 4999}, BuyCase{5000, true, 0},
                                           BuyCase{7000, true, 2000}),
                         [](const auto& info) { return "Balance" + std::to_string(info.param.balance); });

TEST_F(BusWorld, TheSecondPressAfterBuyingStartsTheRaceWithThatBus) {
  PlayerPrefs::SetInt("STORECOINS", 5000);
  OpenBuses();
  Show(1);
  buses->SelectBus();
  // The first press spent the coins and opened the lock; this one finds the bus unlocked and goes
  // on to the race.
  buses->SelectBus();
  EXPECT_EQ(BusSelectPanel::CurrentBusNo, 1);
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_FALSE(Shown(busesGo));
  Frames(1);
  EXPECT_EQ(Scene(), "Theme_1");
}

TEST_F(BusWorld, MultiplayerPlayOpensTheRaceMatchAndLoadsNothing) {
  Menu::isSinglePlayer = false;
  OpenBuses();
  // Bus 0 is unlocked from the start, so the first press already means play.
  buses->SelectBus();
  EXPECT_EQ(BusSelectPanel::CurrentBusNo, 0);
  EXPECT_TRUE(Shown(matchGo));
  EXPECT_FALSE(Shown(busesGo));
  EXPECT_FALSE(loading->activeSelf());
  Frames(1);
  EXPECT_NE(Scene(), "Theme_1");
}

TEST_F(BusWorld, ShareUnlocksTheBusOnDisplayWhenTheDelayEnds) {
  OpenBuses();
  Show(3);
  buses->ShareToUnlock();
  // Moves from index 3 to 4 during the delay. The unlock goes to the bus shown when the delay
  // ends, so Bike5 opens and Bike4 stays locked.
  buses->NextClick();
  // The two waits bracket the delay: still locked after 2.9 seconds, unlocked after 3.1.
  Seconds(2.9f);
  EXPECT_EQ(PlayerPrefs::GetString("Bike5"), "Lock");
  Seconds(0.2f);
  EXPECT_EQ(PlayerPrefs::GetString("Bike5"), "Unlock");
  EXPECT_EQ(PlayerPrefs::GetString("Bike4"), "Lock");
  EXPECT_FALSE(priceTag->activeSelf());
  EXPECT_EQ(Coins(), 0);
}

struct BackCase {
  bool single;
  bool toLevels;
};

class BusBack : public BusWorld, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BusBack, LeadsToTheLevelsOrTheMenuByMode) {
  Menu::isSinglePlayer = GetParam().single;
  OpenBuses();
  buses->OpenLevelselection();
  EXPECT_FALSE(Shown(busesGo));
  EXPECT_EQ(Shown(levelsGo), GetParam().toLevels);
  EXPECT_EQ(Shown(menuGo), !GetParam().toLevels);
}

INSTANTIATE_TEST_SUITE_P(Modes, BusBack, ::testing::Values(BackCase{true, true}, BackCase{false, false}),
                         [](const auto& info) { return info.param.single ? "SinglePlayer" : "Multiplayer"; });

TEST_F(BusWorld, ReopeningKeepsTheBusOnDisplay) {
  OpenBuses();
  Show(2);
  buses->Close();
  buses->Open();
  Frames(1);
  EXPECT_EQ(buses->CurrentIndex, 2);
  EXPECT_TRUE(models[2]->activeSelf());
}

TEST_F(BusWorld, RaceSceneNameOutlivesThePage) {
  OpenBuses();
  EXPECT_EQ(BusSelectPanel::RaceSceneName(), "Theme_1");
  // The page is gone after the next frame and Obj is null, so the name has to come from somewhere
  // other than the page object.
  engine->Destroy(busesGo);
  Frames(1);
  ASSERT_EQ(BusSelectPanel::Obj, nullptr);
  EXPECT_EQ(BusSelectPanel::RaceSceneName(), "Theme_1");
}

}  // namespace
}  // namespace menutest
