// Interstitial and rewarded-video rotation, the interstitial time gate and the request back-off.
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

// Checks how interstitial shows and video requests move an index through their code lists, and how
// the clock and reachability decide whether a call goes ahead. The same lists are fed to both
// rotations, so the two have to advance alike. The timing tests set eng::Time::time by hand or let
// Seconds run frames, then read the index, LastAdShownTime and the pending RequestAdWithDelay.
// SetInitialAdIndex comes before the shows that rely on a valid index; the invalid-index tests
// write -1 instead.
struct RotationCase {
  std::vector<int> list;
  int afterStartUp;
  std::vector<int> afterEachShow;  // the index after each shown interstitial
};

class Rotation : public AdWorld, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(Rotation, InterstitialIndexSkipsZerosWithinThreeProbes) {
  const RotationCase& c = GetParam();
  MakeAdManager();
  ads->RotationAdsList = c.list;
  ads->AdDelay = 0;  // every show passes the gate
  ads->SetInitialAdIndex();
  EXPECT_EQ(ads->AdIndexAtRAdsList, c.afterStartUp);
  for (size_t i = 0; i < c.afterEachShow.size(); ++i) {
    ads->ShowAd();
    EXPECT_EQ(ads->AdIndexAtRAdsList, c.afterEachShow[i]) << "after show " << i + 1;
  }
}

// AdDelay is left alone and no time passes between the requests, yet the index moves after each
// one: the interstitial gate does not hold back videos.
TEST_P(Rotation, VideoIndexFollowsTheSameAdvance) {
  const RotationCase& c = GetParam();
  MakeAdManager();
  ads->RotationVideoAdsList = c.list;
  ads->SetInitialAdIndex();
  EXPECT_EQ(ads->AdIndexAtVideoRAdsList, c.afterStartUp);
  for (size_t i = 0; i < c.afterEachShow.size(); ++i) {
    ads->ShowRewardVideo(100, AdManager::RewardType::Coins);
    EXPECT_EQ(ads->AdIndexAtVideoRAdsList, c.afterEachShow[i]) << "after request " << i + 1;
  }
}

// With {0, 0, 0, 0, 5}, start-up looks at 0, 1 and 2 and rests on 2 although its code is zero. The
// next advance tries 3, then stops on the 5 at index 4. The one after wraps to 0, 1 and 2 and
// rests on 2 again.
INSTANTIATE_TEST_SUITE_P(Lists, Rotation,
                         ::testing::Values(RotationCase{{1, 2, 3}, 0, {1, 2, 0, 1}},
                                           RotationCase{{0, 2, 3}, 1, {2, 1, 2}},
                                           RotationCase{{0, 0, 0}, 2, {2, 2}},
                                           // three probes at most, whatever the length
                                           RotationCase{{0, 0, 0, 0, 5}, 2, {4, 2, 4}},
                                           RotationCase{{7}, 0, {0, 0}}),
                         [](const auto& info) {
                           // Joins the codes into a name such as List123 or List00005. The names
                           // have to differ, since GoogleTest refuses duplicates within a suite.
                           std::string n = "List";
                           for (int code : info.param.list) n += std::to_string(code);
                           return n;
                         });

TEST_F(AdWorld, DefaultRotationShowsCodesOneTwoThreeThenOneAgain) {
  MakeAdManager();
  ads->AdDelay = 0;
  ads->SetInitialAdIndex();
  for (int code : {1, 2, 3, 1}) {
    ads->ShowAd();
    EXPECT_TRUE(Logged(":::AdType=" + std::to_string(code) + ":::count=3")) << code;
    // Code 1 is expected twice, so its first line must be gone before the fourth show is checked.
    eng::Log::Clear();
  }
}

TEST_F(AdWorld, AllZeroListStillCountsAsShown) {
  MakeAdManager();
  ads->RotationAdsList = {0, 0, 0};
  ads->SetInitialAdIndex();
  // LastAdShownTime is still -90, so 102 seconds count as elapsed and the gate is open. The show
  // finds only zero codes, yet it stamps the time and so starts a new wait.
  eng::Time::time = 12.0;
  ads->ShowAd();
  EXPECT_TRUE(Logged("----------- Ads Not Activated"));
  EXPECT_FLOAT_EQ(ads->LastAdShownTime, 12.f);
}

TEST_F(AdWorld, InterstitialGateOpensAtExactlyAdDelay) {
  MakeAdManager();
  ads->SetInitialAdIndex();
  // Starting at -90 makes the elapsed time exactly 90 at time 0, so the first show does not have
  // to wait. After that show 89 - 0 is refused and 90 - 0 passes, which means the comparison
  // includes the limit itself.
  EXPECT_FLOAT_EQ(ads->LastAdShownTime, -90.f);

  eng::Time::time = 0.0;
  ads->ShowAd();  // right after start-up: passes
  EXPECT_EQ(ads->AdIndexAtRAdsList, 1);
  EXPECT_FALSE(Logged("------- Wait for addelay or Ads Not Activated"));

  eng::Time::time = 89.0;
  ads->ShowAd();
  EXPECT_TRUE(Logged("------- Wait for addelay or Ads Not Activated"));
  EXPECT_EQ(ads->AdIndexAtRAdsList, 1);
  EXPECT_FLOAT_EQ(ads->LastAdShownTime, 0.f);

  eng::Time::time = 90.0;
  ads->ShowAd();
  EXPECT_EQ(ads->AdIndexAtRAdsList, 2);
  EXPECT_FLOAT_EQ(ads->LastAdShownTime, 90.f);
}

TEST_F(AdWorld, ShowAdLogsItsStateInOneLine) {
  MakeAdManager();
  ads->SetInitialAdIndex();
  eng::Time::time = 2.5;
  ads->ShowAd();
  // The logged index is the one being shown, before the advance: 0 with type 1, although the index
  // stands at 1 once a show is over.
  EXPECT_TRUE(Logged("------------ Show Ad ----------- AdIndexAtRAdsList=0"));
  EXPECT_TRUE(Logged("ShowAd time=2.5ReqTime To AdDisplay=0:::Adindex=0:::AdType=1:::count=3"));
}

TEST_F(AdWorld, InvalidIndexKeepsTheGateClosed) {
  MakeAdManager();
  // The elapsed time would open the gate here, so the refusal comes from the index alone. A
  // refused show must leave both the index and the time stamp untouched.
  ads->AdIndexAtRAdsList = -1;
  ads->ShowAd();
  EXPECT_TRUE(Logged("------- Wait for addelay or Ads Not Activated"));
  EXPECT_EQ(ads->AdIndexAtRAdsList, -1);
  EXPECT_FLOAT_EQ(ads->LastAdShownTime, -90.f);
}

TEST_F(AdWorld, RequestAdWaitsHalfTheRemainingGate) {
  MakeAdManager();
  ads->LastAdShownTime = static_cast<float>(eng::Time::time) - 60.f;  // 30 s of the gate left
  ads->RequestAd();
  EXPECT_TRUE(Logged("-------Gameconcontroller RequestAd"));
  // Half of the remaining 30 seconds is 15, so the retry is still pending at 14.9 and gone at
  // 15.1.
  ASSERT_TRUE(ads->IsInvoking("RequestAdWithDelay"));
  Seconds(14.9f);
  EXPECT_TRUE(ads->IsInvoking("RequestAdWithDelay"));
  Seconds(0.2f);
  EXPECT_FALSE(ads->IsInvoking("RequestAdWithDelay"));
}

TEST_F(AdWorld, RequestAdAfterTheGateCancelsThePendingRetry) {
  MakeAdManager();
  ads->SetInitialAdIndex();
  eng::Time::time = 40.0;
  ads->ShowAd();
  eng::Time::time = 100.0;
  ads->RequestAd();
  EXPECT_TRUE(ads->IsInvoking("RequestAdWithDelay"));
  // No frame runs between the hand-set times, so the retry planned at 100 cannot have fired by
  // itself. At 130 the 90 seconds since the show at 40 are over, and RequestAd removes the retry.
  eng::Time::time = 130.0;
  ads->RequestAd();
  EXPECT_FALSE(ads->IsInvoking("RequestAdWithDelay"));
}

TEST_F(AdWorld, RequestAdOfflineOnlyLogs) {
  MakeAdManager();
  eng::Application::SetInternetReachable(false);
  // The whole gate is still ahead, which would plan a retry if the network were reachable.
  ads->LastAdShownTime = static_cast<float>(eng::Time::time);
  ads->RequestAd();
  EXPECT_TRUE(Logged("-------Gameconcontroller RequestAd"));
  EXPECT_FALSE(ads->IsInvoking("RequestAdWithDelay"));
}

TEST_F(AdWorld, VideoRequestWithInvalidIndexStoresTheRewardOnly) {
  MakeAdManager();
  ads->AdIndexAtVideoRAdsList = -1;
  ads->ShowRewardVideo(1000, AdManager::RewardType::Resume);
  EXPECT_EQ(ads->VideoRewardCoins, 1000);
  EXPECT_EQ(ads->VideoRewardType, AdManager::RewardType::Resume);
  EXPECT_EQ(ads->AdIndexAtVideoRAdsList, -1);

  bool called = false;
  // The callback is kept in RewardSuccessEvent and not run with false, so a caller gets no answer
  // from this path.
  ads->ShowRewardVideoWithCallback([&](bool) { called = true; });
  EXPECT_EQ(ads->AdIndexAtVideoRAdsList, -1);
  EXPECT_TRUE(ads->RewardSuccessEvent);  // stays pending
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace adtest
