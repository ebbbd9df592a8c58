// The SDK facade: one registered instance, the interstitial that the first request only loads, the
// rewarded video from the engine's ad service first and the network client second, the callbacks of a
// show request, the cooldown clock with its stored text, and toasts on the Android UI thread.
#include <chrono>

#include "monetisation/TavroSdk.h"
#include "platform/android/AndroidHost.h"
#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/services/AdEmulator.h"
#include "platform/services/EngineAdService.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using eng::ads::AdEmulator;
using eng::ads::EngineAdService;
using eng::ads::ShowResult;
using eng::android::AndroidHost;
using Clock = TavroSdk::Clock;

constexpr const char* kNotReady = "Sorry,video is not ready ,please wait !";

class TavroSdkTest : public AdWorld {
 protected:
  void SetUp() override {
    AdWorld::SetUp();
    // This follows the base set-up, and the half second of latency is well inside the one second
    // that MakeSdk waits for its loads.
    AdEmulator::Get().settings.latency = 0.5f;
  }
  // The facade after its first frame, with loads completed.
  TavroSdk* MakeSdk() {
    sdk = Make("Kit")->AddComponent<TavroSdk>();
    Frames(1);
    Seconds(1.f);
    return sdk;
  }
  bool ToastShown(const std::string& text) {
    // Toasts are posted to the Android UI thread, so the queue has to be run before the host can
    // have seen the call. The three arguments are the context, the text and the duration.
    AndroidHost::Get().FlushUiThread();
    return AndroidHost::Get().Received("Toast.makeText", {"android.app.Activity", text, "1"});
  }
  TavroSdk* sdk = nullptr;
};

// The object starts as "Kit" and takes the name "TavroSdk" from the facade. A second facade takes
// its whole game object with it, which is why "Other" can no longer be found, and the instance
// stays the first one.
TEST_F(TavroSdkTest, TheFirstFacadeIsKeptAndRenamedALaterOneRemovesItself) {
  TavroSdk* first = MakeSdk();
  EXPECT_EQ(first->gameObject()->name, "TavroSdk");
  eng::GameObject* second = Make("Other");
  second->AddComponent<TavroSdk>();
  Frames(1);
  EXPECT_EQ(TavroSdk::Instance(), first);
  EXPECT_EQ(eng::GameObject::Find("Other"), nullptr);
  EXPECT_EQ(eng::GameObject::Find("TavroSdk"), first->gameObject());
}

TEST_F(TavroSdkTest, TheFirstInterstitialRequestOnlyLoadsTheNextShowsAndClosingLoadsAnother) {
  MakeSdk();
  ASSERT_TRUE(TavroSdk::interstitialAd);
  EXPECT_FALSE(TavroSdk::interstitialAd->IsLoaded());  // set-up requests none
  // Nothing is loaded yet, so this request starts a load and shows nothing. The second request,
  // made after the latency has passed, finds the ad ready.
  sdk->ShowInterstitial();
  EXPECT_FALSE(AdEmulator::Get().showing());
  Seconds(1.f);
  sdk->ShowInterstitial();
  ASSERT_TRUE(AdEmulator::Get().showing());
  EXPECT_EQ(AdEmulator::Get().showingKind(), eng::ads::AdKind::Interstitial);
  // Closing the ad starts the next load without a request from the game; one second later it is
  // complete.
  AdEmulator::Get().End();
  Seconds(1.f);
  EXPECT_TRUE(TavroSdk::interstitialAd->IsLoaded());
}

TEST_F(TavroSdkTest, OffAndroidThereIsNoInterstitialAndNoToast) {
  // The platform has to be changed before MakeSdk, because the set-up decides there whether an
  // interstitial is created.
  eng::Application::SetPlatform(eng::RuntimePlatform::Desktop);
  MakeSdk();
  EXPECT_FALSE(TavroSdk::interstitialAd);
  sdk->ShowInterstitial();
  TavroSdk::showToast("hi");
  Seconds(1.f);
  EXPECT_FALSE(AdEmulator::Get().showing());
  EXPECT_TRUE(AndroidHost::Get().calls().empty());
}

// How the video ends, whether the caller's callback must run, and the line the facade logs for
// that ending.
struct OutcomeCase {
  ShowResult outcome;
  bool called;
  const char* line;
};

class VideoOutcome : public TavroSdkTest, public ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(VideoOutcome, TheEngineServiceIsAskedFirstAndOnlyAFinishedVideoCallsBack) {
  MakeSdk();
  ASSERT_TRUE(EngineAdService::IsReady("rewardedVideo"));
  // The outcome is set before the video starts, and the plain End() below finishes the video with
  // it.
  AdEmulator::Get().settings.outcome = GetParam().outcome;
  int calls = 0;
  TavroSdk::PlayVideo([&] { ++calls; });
  ASSERT_TRUE(AdEmulator::Get().showing());
  EXPECT_EQ(AdEmulator::Get().showingPlacement(), "rewardedVideo");
  AdEmulator::Get().End();
  Frames(1);
  EXPECT_EQ(calls, GetParam().called ? 1 : 0);
  EXPECT_TRUE(Logged(GetParam().line));
  // Both sources had a video ready. The network one is still loaded, which shows that the engine's
  // service supplied the video played.
  EXPECT_TRUE(TavroSdk::videoAd->IsLoaded());  // the network video was not touched
}

INSTANTIATE_TEST_SUITE_P(Outcomes, VideoOutcome,
                         ::testing::Values(OutcomeCase{ShowResult::Finished, true, "The ad was successfully shown."},
                                           OutcomeCase{ShowResult::Skipped, false,
                                                       "The ad was skipped before reaching the end."},
                                           OutcomeCase{ShowResult::Failed, false, "The ad failed to be shown."}));

TEST_F(TavroSdkTest, WithTheServiceNotReadyTheNetworkVideoPlaysAndItsRewardCallsBack) {
  MakeSdk();
  // The reset comes after MakeSdk, so the network video has already loaded while the service has
  // nothing to offer.
  EngineAdService::Reset();  // the engine's service has nothing ready
  ASSERT_TRUE(TavroSdk::videoAd->IsLoaded());
  int calls = 0;
  TavroSdk::PlayVideo([&] { ++calls; });
  ASSERT_TRUE(AdEmulator::Get().showing());
  // Starting the video does not call back; the reward at its end does.
  EXPECT_EQ(calls, 0);
  AdEmulator::Get().End(ShowResult::Finished);
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ToastShown(kNotReady));
}

TEST_F(TavroSdkTest, WithNothingReadyAVideoIsRequestedAndTheToastShownThenTheNextCallPlaysIt) {
  // With a fill of 0 the loads started during set-up bring nothing, so both sources are empty. The
  // fill goes back to 1 before PlayVideo, so the load requested by that call can succeed.
  AdEmulator::Get().settings.fill = 0.f;
  MakeSdk();
  AdEmulator::Get().settings.fill = 1.f;
  int calls = 0;
  TavroSdk::PlayVideo([&] { ++calls; });
  EXPECT_FALSE(AdEmulator::Get().showing());
  EXPECT_TRUE(ToastShown(kNotReady));
  Seconds(1.f);
  TavroSdk::PlayVideo([&] { ++calls; });
  EXPECT_TRUE(AdEmulator::Get().showing());
  AdEmulator::Get().End(ShowResult::Finished);
  Frames(1);
  // Both calls passed a callback, but the one that found no video never runs, so the count is 1
  // and not 2.
  EXPECT_EQ(calls, 1);
}

// The callbacks belong to the facade and not to one ad. The request for "bonus" shows nothing, yet
// its callbacks take over, and they run when the first request's video finishes. The last callback
// runs as well as the first.
TEST_F(TavroSdkTest, AShowRequestThatFindsNothingStillReplacesTheCallbacks) {
  MakeSdk();
  int oldCalls = 0, newCalls = 0, continued = 0;
  TavroSdk::ShowAd("rewardedVideo", [&] { ++oldCalls; });
  TavroSdk::ShowAd("bonus", [&] { ++newCalls; }, {}, {}, [&] { ++continued; });
  EXPECT_TRUE(Logged("Unable to show ad. The ad placement zone bonus is not ready."));
  AdEmulator::Get().End(ShowResult::Finished);  // the first request's ad ends
  Frames(1);
  EXPECT_EQ(oldCalls, 0);
  EXPECT_EQ(newCalls, 1);
  EXPECT_EQ(continued, 1);
}

// No facade is made here: ShowAd is called on the class, and without a placement the log names it
// "default".
TEST_F(TavroSdkTest, TheDefaultPlacementIsNamedDefaultWhenNotReady) {
  TavroSdk::ShowAd();
  EXPECT_TRUE(Logged("Unable to show ad. The ad placement zone default is not ready."));
}

TEST_F(TavroSdkTest, TheCooldownIsOverAtStartThenLastsAnHourAndIsStored) {
  Clock::time_point t = std::chrono::floor<std::chrono::seconds>(Clock::now()) + std::chrono::milliseconds(500);
  // The SDK reads its time through this function, which holds t by reference, so moving t moves
  // the SDK's clock. It is installed before MakeSdk because the set-up works with the cooldown
  // too.
  TavroSdk::now = [&] { return t; };
  MakeSdk();
  // The end must be strictly in the past, so the clock is moved one millisecond beyond the moment
  // of the set-up.
  t += std::chrono::milliseconds(1);
  EXPECT_TRUE(TavroSdk::IsCoolingDownOver());
  TavroSdk::SetLastWatchTime();
  EXPECT_EQ(eng::PlayerPrefs::GetString("watchVideoTime"), TavroSdk::FormatLocal(t + std::chrono::hours(1)));
  t += std::chrono::seconds(1);
  EXPECT_FALSE(TavroSdk::IsCoolingDownOver());
  EXPECT_EQ(TavroSdk::GetCoolingDownTime(), "59:59");
  t += std::chrono::seconds(3599);
  // The hour has passed to the millisecond: now equals the end, and equal is not over. The end
  // held in memory keeps its fraction of a second; cut to whole seconds like the stored text, it
  // would already lie in the past.
  EXPECT_FALSE(TavroSdk::IsCoolingDownOver());  // strictly later only
  t += std::chrono::seconds(65);
  EXPECT_TRUE(TavroSdk::IsCoolingDownOver());
  // After the end the difference is 65 s below zero. It splits into -1 minute and -5 seconds, and
  // each part carries its own sign.
  EXPECT_EQ(TavroSdk::GetCoolingDownTime(), "-01:-05");
}

TEST_F(TavroSdkTest, AStoredCooldownEndIsReadAtStart) {
  Clock::time_point t = std::chrono::floor<std::chrono::seconds>(Clock::now()) + std::chrono::milliseconds(500);
  TavroSdk::now = [&] { return t; };
  // The text holds whole seconds, so the half second in t is lost and the end read back is 9
  // minutes 59.5 seconds ahead. That shows as "09:59" and not "10:00".
  eng::PlayerPrefs::SetString("watchVideoTime", TavroSdk::FormatLocal(t + std::chrono::minutes(10)));
  MakeSdk();
  EXPECT_FALSE(TavroSdk::IsCoolingDownOver());
  EXPECT_EQ(TavroSdk::GetCoolingDownTime(), "09:59");
}

class BadStoredTime : public TavroSdkTest, public ::testing::WithParamInterface<const char*> {};

// An unreadable text is logged and then passed over. That both ads exist shows that the rest of
// the set-up still ran.
TEST_P(BadStoredTime, DoesNotStopTheSetUpAndCountsAsOver) {
  eng::PlayerPrefs::SetString("watchVideoTime", GetParam());
  MakeSdk();
  EXPECT_TRUE(Logged("is not a date and time"));
  EXPECT_TRUE(TavroSdk::videoAd);
  EXPECT_TRUE(TavroSdk::interstitialAd);
  EXPECT_TRUE(TavroSdk::IsCoolingDownOver());
}

// The text must match the stored form from start to end and name a real moment: 31 February, hour
// 25, a T between date and time, and words after the seconds are all refused.
INSTANTIATE_TEST_SUITE_P(Texts, BadStoredTime,
                         ::testing::Values("", "garbage", "12/30/2026 6:35:54 AM", "2026-02-31 10:00:00",
                                           "2026-12-30 25:00:00", "2026-12-30 10:00:00 trailing",
                                           "2026-12-30T10:00:00"));

TEST_F(TavroSdkTest, AToastIsPostedToTheUiThreadAndAFailingCallReleasesItsHandles) {
  MakeSdk();
  TavroSdk::showToast("Coins added");
  EXPECT_TRUE(ToastShown("Coins added"));
  EXPECT_EQ(AndroidHost::Get().view().toast, "Coins added");
  EXPECT_TRUE(AndroidHost::Get().Received("Toast.show"));

  // This call fails on the UI thread, after showToast has returned, so the error is logged by that
  // thread once it is flushed.
  AndroidHost::Get().Fail("Toast.makeText");
  TavroSdk::showToast("again");
  AndroidHost::Get().FlushUiThread();
  Frames(1);
  EXPECT_TRUE(Logged("Android UI thread: uncaught"));
  EXPECT_EQ(AndroidHost::Get().openHandles(), 0);

  // The activity is fetched on the calling thread, so this failure is logged under showToast
  // itself, without a flush.
  AndroidHost::Get().Fail("GamePlayer.currentActivity");
  TavroSdk::showToast("third");
  EXPECT_TRUE(Logged("TavroSdk.showToast"));
  EXPECT_EQ(AndroidHost::Get().openHandles(), 0);
}

TEST_F(TavroSdkTest, StoreActionsOpenTheDeveloperPageAndTheAppsOwnPage) {
  MakeSdk();
  sdk->OpenMoreGame();
  EXPECT_EQ(eng::Application::openedURLs().back(), std::string(TavroSdk::pre_url) + sdk->dev_name);
  AndroidHost::Get().packageName = "com.busrace.game";
  sdk->RateApp();
  EXPECT_EQ(eng::Application::openedURLs().back(),
            "https://apps.busrace-store.example/store/apps/details?id=com.busrace.game");
  size_t opened = eng::Application::openedURLs().size();
  // Without a package name there is no address to build, so the count of opened pages must stay
  // the same and the handles taken on the way must be released.
  AndroidHost::Get().Fail("Context.getPackageName");
  sdk->RateApp();
  EXPECT_EQ(eng::Application::openedURLs().size(), opened);
  EXPECT_EQ(AndroidHost::Get().openHandles(), 0);
}

// The two activity calls: static Java methods of the activity's class, reached only once an activity
// is set.
TEST_F(TavroSdkTest, ExitAndToastTextCallTheActivityOnlyWhenOneIsSet) {
  MakeSdk();
  sdk->_text = "Bye for now";
  sdk->OnExit();
  sdk->ToastTextTest();
  // With no activity set both methods return before any Java call, so there is no failure to log
  // either.
  EXPECT_TRUE(AndroidHost::Get().calls().empty());
  EXPECT_FALSE(Logged("TavroSdk.OnQuit"));
  EXPECT_FALSE(Logged("TavroSdk.ToastText"));

  {
    // The class handle lives only in this block. Afterwards the activity object held by the facade
    // is the test's one remaining handle.
    eng::android::JavaClass player(eng::android::kPlayerClass);
    sdk->currentActivity = player.GetStaticObject("currentActivity");
  }
  sdk->OnExit();
  sdk->ToastTextTest();
  std::vector<AndroidHost::Call> statics;
  // Fetching the activity is itself a recorded call, made on the player class, so the list is
  // narrowed to the activity's own class.
  for (const AndroidHost::Call& c : AndroidHost::Get().calls())
    if (c.cls == sdk->currentActivity.className()) statics.push_back(c);
  ASSERT_EQ(statics.size(), 2u);
  EXPECT_EQ(statics[0].member, "OnQuit");
  EXPECT_TRUE(statics[0].args.empty());
  EXPECT_EQ(statics[1].member, "ToastText");
  EXPECT_EQ(statics[1].args, std::vector<std::string>{"Bye for now"});
  // The emulated activity has neither method: the failure is logged and every class handle released.
  EXPECT_TRUE(Logged("TavroSdk.OnQuit"));
  EXPECT_TRUE(Logged("TavroSdk.ToastText"));
  // The test gave the facade this handle, so it has to be released before the count can reach 0.
  sdk->currentActivity.Dispose();
  EXPECT_EQ(AndroidHost::Get().openHandles(), 0);
}

}  // namespace
}  // namespace adtest
