// The reward pop-up: its lines by reward kind, the late close button and the extra video.
#include <string>

#include "platform/ui/Tween.h"
#include "shell/PlayerData.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using Desc = AdManager::RewardDescType;

// The name becomes the suffix of the generated test name, so it must be unique and made of
// letters, digits or underscores.
struct DescCase {
  const char* name;
  Desc type;
  const char* expected;
};

class RewardLines : public AdWorld, public ::testing::WithParamInterface<DescCase> {};

// The label is filled with "previous" first, which separates two outcomes: kinds that write an
// empty line clear it, while kinds that write nothing leave the old text standing. The amount line
// does not depend on the kind.
TEST_P(RewardLines, ThankYouLineByKind) {
  MakeFirstScene();
  desc->text = "previous";
  reward->Open(300, GetParam().type);
  EXPECT_TRUE(reward->gameObject()->activeSelf());
  EXPECT_EQ(desc->text, GetParam().expected);
  EXPECT_EQ(amount->text, "Your reward 300 Coins");
}

INSTANTIATE_TEST_SUITE_P(Kinds, RewardLines,
                         ::testing::Values(DescCase{"WatchVideo", Desc::WatchVideo, "Thank you for Watching!"},
                                           DescCase{"Sharing", Desc::Sharing, "Thank you for Sharing!"},
                                           DescCase{"Rating", Desc::Rating, "Thank you for Rating!"},
                                           DescCase{"Notification", Desc::Notification, ""},
                                           DescCase{"Other", Desc::Other, ""},
                                           DescCase{"WelcomeGift", Desc::WelcomeGift, "previous"},
                                           DescCase{"Unknown", static_cast<Desc>(11), "previous"}),
                         [](const auto& info) { return std::string(info.param.name); });

// One frame plus 2.4 s is still short of the 2.5 s delay, so the button has no size. Another 0.8 s
// brings the total to about 3.2 s, enough for the delay and for growing to full size.
TEST_F(AdWorld, CloseButtonAppearsOnlyAfterTwoAndAHalfSeconds) {
  MakeFirstScene();
  reward->Open(500, Desc::WatchVideo);
  Frames(1);
  EXPECT_EQ(closeBtn->transform()->localScale.x, 0.f);
  EXPECT_EQ(closeBtn->transform()->localScale.y, 0.f);
  Seconds(2.4f);
  EXPECT_EQ(closeBtn->transform()->localScale.x, 0.f);
  Seconds(0.8f);
  EXPECT_NEAR(closeBtn->transform()->localScale.x, 1.f, 1e-3f);
  EXPECT_NEAR(closeBtn->transform()->localScale.y, 1.f, 1e-3f);
}

// Four seconds after the first opening the button would long be visible if the first delay had
// gone on. It is still at zero because reopening replaced the running tween, hence the count of
// one; 1.2 s later the second delay is over and the button is full size.
TEST_F(AdWorld, ReopeningRestartsTheCloseButtonDelay) {
  MakeFirstScene();
  reward->Open(500, Desc::WatchVideo);
  Seconds(2.f);
  reward->Open(600, Desc::Sharing);
  Seconds(2.f);
  EXPECT_EQ(closeBtn->transform()->localScale.x, 0.f);
  EXPECT_EQ(eng::Tween::Count(closeBtn), 1);
  Seconds(1.2f);
  EXPECT_NEAR(closeBtn->transform()->localScale.x, 1.f, 1e-3f);
}

// WatchVideoClick has to come first, since it leaves the success handler that the ad manager later
// calls. The balance ends at 1000, so the 100 shown by the pop-up is not added on top.
TEST_F(AdWorld, ExtraVideoPaysAndCloses) {
  MakeFirstScene();
  reward->Open(100, Desc::WatchVideo);
  reward->WatchVideoClick();
  ASSERT_TRUE(ads->RewardSuccessEvent);
  ads->VideoWatchedSuccessfully(true);
  EXPECT_EQ(PlayerData::GET_COINS(), 1000);
  EXPECT_FALSE(reward->gameObject()->activeSelf());
  EXPECT_EQ(amount->text, "Your reward 100 Coins") << "not opened again";
}

// The starting balance of 70 makes a payment or a reset equally visible. The pop-up stays open, so
// the player can still close it or try again.
TEST_F(AdWorld, RefusedExtraVideoChangesNothing) {
  MakeFirstScene();
  PlayerData::SET_COINS(70);
  reward->Open(100, Desc::WatchVideo);
  reward->WatchVideoClick();
  ads->VideoWatchedSuccessfully(false);
  EXPECT_EQ(PlayerData::GET_COINS(), 70);
  EXPECT_TRUE(reward->gameObject()->activeSelf());
}

// The handler left with the ad manager outlives the pop-up it was made for. The frame after
// Destroy lets the removal take effect before the video answers; the late success must then
// neither pay nor reach into the destroyed object.
TEST_F(AdWorld, ExtraVideoEndingAfterThePopUpIsGoneIsIgnored) {
  MakeFirstScene();
  reward->Open(100, Desc::WatchVideo);
  reward->WatchVideoClick();
  engine->Destroy(reward->gameObject());
  Frames(1);
  ads->VideoWatchedSuccessfully(true);
  EXPECT_EQ(PlayerData::GET_COINS(), 0);
}

}  // namespace
}  // namespace adtest
