// The welcome gift: hidden until opened, drops in, and its claim pays once and lets the start-up go on.
#include "platform/prefs/PlayerPrefs.h"
#include "shell/PlayerData.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

TEST_F(AdWorld, GiftIsHiddenUntilOpenedAndDropsIn) {
  MakeFirstScene();
  EXPECT_EQ(WelcomeGiftPopup::instance.get(), gift);
  EXPECT_FALSE(gift->gameObject()->activeSelf());
  eng::Transform* panel = gift->PopUp->transform();
  panel->localPosition = eng::Vector3(30.f, -40.f, 0.f);
  gift->Open();
  EXPECT_TRUE(gift->gameObject()->activeSelf());
  Frames(1);
  EXPECT_GT(panel->localPosition.y, 500.f) << "starts high";
  EXPECT_EQ(panel->localPosition.x, 0.f);
  Seconds(0.5f);
  EXPECT_NEAR(panel->localPosition.y, 0.f, 1e-3f);
}

TEST_F(AdWorld, ClaimPaysTheGiftAndLeadsToTheMenu) {
  MakeFirstScene();
  PlayerData::SET_COINS(20);
  Frames(1);  // start-up opens the gift
  ASSERT_TRUE(gift->gameObject()->activeSelf());
  claim->Press();
  EXPECT_EQ(PlayerData::GET_COINS(), 520);
  EXPECT_FALSE(reward->gameObject()->activeSelf()) << "the gift opens no reward pop-up";
  EXPECT_FALSE(claim->interactable);
  EXPECT_FALSE(gift->gameObject()->activeSelf());
  EXPECT_TRUE(Logged("------OpenMenuScene"));
  EXPECT_LT(SecondsUntilMenu(1.f), 1.f);
  EXPECT_EQ(PlayerData::GET_COINS(), 520);
}

TEST_F(AdWorld, GiftNotClaimedIsNotOfferedAgain) {
  MakeFirstScene();
  Frames(1);
  ASSERT_TRUE(gift->gameObject()->activeSelf());
  // The game closes before the claim; the stored flag already says the gift was given.
  EXPECT_TRUE(eng::PlayerPrefs::HasKey("IsGotWelcomeGift"));
  eng::Log::Clear();
  ads->LoadFirstScene();
  EXPECT_FALSE(Logged("------Give welcome gift"));
  EXPECT_TRUE(Logged("------OpenMenuScene"));
}

}  // namespace
}  // namespace adtest
