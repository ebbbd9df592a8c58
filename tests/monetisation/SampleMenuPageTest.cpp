/*
 * Checks that the sample pages keep a coin balance of their own, stored under "MyCoins" and apart
 * from the game's "STORECOINS". The menu page earns through a video callback held by the ad
 * manager, while the level and upgrade pages add to the same stored value directly. With nothing
 * stored, the balance counts as 100.
 */
#include "monetisation/SampleMenuPage.h"

#include <gtest/gtest.h>

#include "monetisation/SampleLevelSelectPage.h"
#include "monetisation/SampleUpgradePage.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "tests/monetisation/AdWorld.h"

namespace {

class SampleMenuPageTest : public adtest::AdWorld {
 protected:
  void SetUp() override {
    AdWorld::SetUp();
    MakeFirstScene();
    eng::GameObject* page = MakeUi("Page");
    label = MakeUi("Coins", page->transform())->AddComponent<eng::Text>();
    menu = page->AddComponent<SampleMenuPage>();
    // Assigned before the first frame runs; tests that read the label step one frame first.
    menu->CoinsTxt = label;
  }
  SampleMenuPage* menu = nullptr;
  eng::Text* label = nullptr;
};

TEST_F(SampleMenuPageTest, RewardedVideoPaysTheSampleCoinsOnly) {
  Frames(1);
  EXPECT_EQ(label->text, "Coins:100");
  const int gameCoins = eng::PlayerPrefs::GetInt("STORECOINS");
  menu->WatchVideo();
  ads->VideoWatchedSuccessfully(true);
  // The starting 100 plus the 1000 for the video.
  EXPECT_EQ(eng::PlayerPrefs::GetInt("MyCoins"), 1100);
  EXPECT_EQ(label->text, "Coins:1100");
  EXPECT_TRUE(Logged("------ Menu Watched video successfully"));
  EXPECT_TRUE(reward->gameObject()->activeSelf());
  EXPECT_EQ(amount->text, "Your reward 1000 Coins");
  EXPECT_EQ(eng::PlayerPrefs::GetInt("STORECOINS"), gameCoins);
  EXPECT_FALSE(ads->RewardSuccessEvent) << "the callback runs once";
}

TEST_F(SampleMenuPageTest, UnrewardedVideoChangesNothing) {
  Frames(1);
  menu->WatchVideo();
  ads->VideoWatchedSuccessfully(false);
  // The label shows 100 although the key is absent, so the starting balance is a default on
  // reading and isn't written by showing the page.
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("MyCoins"));
  EXPECT_EQ(label->text, "Coins:100");
  EXPECT_FALSE(reward->gameObject()->activeSelf());
  EXPECT_FALSE(Logged("Menu Watched video successfully"));
}

TEST_F(SampleMenuPageTest, ACallbackOutlivingThePageDoesNothing) {
  menu->WatchVideo();
  // The page goes away while its callback is still pending in the ad manager. The callback must
  // notice this and neither store coins nor touch the label.
  eng::Destroy(menu->gameObject());
  Frames(1);
  ads->VideoWatchedSuccessfully(true);
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("MyCoins"));
}

TEST_F(SampleMenuPageTest, SelectionPagesAddToTheStoredSampleCoins) {
  eng::GameObject* go = MakeUi("Select");
  auto* select = go->AddComponent<SampleLevelSelectPage>();
  select->CoinsTxt = go->AddComponent<eng::Text>();
  select->AddCoins(50);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("MyCoins"), 150);
  EXPECT_EQ(select->CoinsTxt->text, "Coins:150");

  eng::GameObject* go2 = MakeUi("Upgrade");
  auto* upgrade = go2->AddComponent<SampleUpgradePage>();
  upgrade->CoinsTxt = go2->AddComponent<eng::Text>();
  // Starts from the 150 the other page stored, not from the default, and takes a negative amount:
  // 150 - 20 = 130.
  upgrade->AddCoins(-20);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("MyCoins"), 130);
  EXPECT_EQ(upgrade->CoinsTxt->text, "Coins:130");
}

}  // namespace
