// The emulated ad services: load latency and fill, the timed ad on screen, the clients' events, the
// engine's ad service, the script commands, and the rewarded videos that the ad manager plays.
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/core/Time.h"
#include "platform/services/AdEmulator.h"
#include "platform/services/AdNetworkClient.h"
#include "platform/services/EngineAdService.h"
#include "shell/PlayerData.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using eng::ads::AdEmulator;
using eng::ads::ShowResult;

// Drives the emulated ad services through simulated time, from a load that completes after
// settings.latency to a show that ends after settings.showSeconds or on End(). The settings belong
// to the shared AdEmulator returned here, so a test writes fill, latency and outcome before the
// step they govern. The clients and EngineAdService are checked on top of that emulator, followed
// by the ad manager's video steps, whose result comes back as a callback or as coins. Load results
// arrive as frames run, which is why Frames or Seconds stands between a load and its checks.
AdEmulator& Emu() { return AdEmulator::Get(); }

// A load is filled only when the fill rate allows it and the network is reachable, so a fill of 1
// still gives false offline.
struct LoadCase {
  float fill;
  bool online;
  bool filled;
};

class Loads : public AdWorld, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(Loads, CompleteAfterTheLatencyWithTheFill) {
  Emu().settings.fill = GetParam().fill;
  Emu().settings.latency = 1.f;
  eng::Application::SetInternetReachable(GetParam().online);
  // The optional keeps "no answer yet" apart from "answered with no fill". It must be empty at 0.9
  // seconds and set by 1.1, offline as well: a failing load is reported after the same latency,
  // not dropped.
  std::optional<bool> result;
  Emu().Load([&](bool f) { result = f; });
  Seconds(0.9f);
  EXPECT_FALSE(result);
  Seconds(0.2f);
  ASSERT_TRUE(result);
  EXPECT_EQ(*result, GetParam().filled);
}

INSTANTIATE_TEST_SUITE_P(Fill, Loads,
                         ::testing::Values(LoadCase{1.f, true, true}, LoadCase{0.f, true, false},
                                           LoadCase{1.f, false, false}),
                         [](const auto& info) {
                           return std::string(info.param.online ? "Online" : "Offline") +
                                  (info.param.fill > 0.f ? "Fill1" : "Fill0");
                         });

TEST_F(AdWorld, LoadsAndShowsRunWhileTheGameIsFrozen) {
  // With the time scale at 0, scaled time stands still, so the latency and the ad's length have to
  // be counted on a clock that ignores it.
  eng::Time::timeScale = 0.f;
  Emu().settings.latency = 0.5f;
  Emu().settings.showSeconds = 2.f;
  std::optional<ShowResult> shown;
  // The show starts inside the load's callback, at about 0.5 seconds, so the ad is up at 0.6 and
  // its 2 seconds are over by 2.6.
  Emu().Load([&](bool) { Emu().Show(eng::ads::AdKind::Interstitial, "test", [&](ShowResult r) { shown = r; }); });
  Seconds(0.6f);
  EXPECT_TRUE(Emu().showing());
  Seconds(2.f);
  EXPECT_FALSE(Emu().showing());
  EXPECT_EQ(shown, ShowResult::Finished);
}

TEST_F(AdWorld, EndStopsTheAdNowWithTheConfiguredOutcome) {
  Emu().settings.outcome = ShowResult::Skipped;
  std::vector<ShowResult> results;
  Emu().Show(eng::ads::AdKind::RewardedVideo, "a", [&](ShowResult r) { results.push_back(r); });
  Frames(1);
  ASSERT_TRUE(Emu().showing());
  // Called without an argument, End reports settings.outcome, and it does so before returning: the
  // result is checked without running a frame.
  Emu().End();
  EXPECT_FALSE(Emu().showing());
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Skipped});
  Emu().End();  // nothing on screen: nothing reported
  // Gives the timer of the ended ad time to run out, in case it would report a second result.
  Seconds(6.f);
  EXPECT_EQ(results.size(), 1u);
}

// The emulator shows one ad at a time. A second request is refused in the next frame and not
// inside Show, so its callback does not run while the caller is still in the middle of the call.
TEST_F(AdWorld, SecondShowFailsInTheNextFrameAndLeavesTheFirst) {
  std::vector<std::string> seen;
  Emu().Show(eng::ads::AdKind::Interstitial, "a", [&](ShowResult r) { seen.push_back(std::string("a:") + eng::ads::ToString(r)); });
  Emu().Show(eng::ads::AdKind::Interstitial, "b", [&](ShowResult r) { seen.push_back(std::string("b:") + eng::ads::ToString(r)); });
  EXPECT_TRUE(seen.empty()) << "reported inside the call";
  Frames(1);
  EXPECT_EQ(seen, std::vector<std::string>{"b:failed"});
  EXPECT_EQ(Emu().showingPlacement(), "a");
}

// The events listed are those that follow "loaded", in the order in which they must be raised.
struct ClientCase {
  ShowResult outcome;
  std::vector<std::string> events;
};

class RewardedClient : public AdWorld, public ::testing::WithParamInterface<ClientCase> {};

TEST_P(RewardedClient, RaisesEventsByOutcome) {
  Emu().settings.outcome = GetParam().outcome;
  Emu().settings.latency = 0.2f;
  eng::ads::RewardedVideoClient client("unit");
  std::vector<std::string> events;
  client.OnAdLoaded = [&] { events.push_back("loaded"); };
  client.OnUserEarnedReward = [&] { events.push_back("reward"); };
  client.OnAdClosed = [&] { events.push_back("closed"); };
  client.OnAdFailedToShow = [&] { events.push_back("failedToShow"); };
  // A refused Show returns false and raises no event; an OnAdFailedToShow from here would stand
  // before "loaded" and break the comparison below.
  EXPECT_FALSE(client.Show()) << "nothing loaded yet";
  client.Load();
  Seconds(0.3f);
  ASSERT_TRUE(client.IsLoaded());
  ASSERT_TRUE(client.Show());
  EXPECT_FALSE(client.IsLoaded()) << "a shown ad is used up";
  Seconds(Emu().settings.showSeconds + 0.1f);
  // Only a finished video adds "reward", and it comes before "closed". A failed one raises
  // "failedToShow" without "closed", so code that waits for OnAdClosed alone would miss it.
  std::vector<std::string> expected{"loaded"};
  expected.insert(expected.end(), GetParam().events.begin(), GetParam().events.end());
  EXPECT_EQ(events, expected);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RewardedClient,
                         ::testing::Values(ClientCase{ShowResult::Finished, {"reward", "closed"}},
                                           ClientCase{ShowResult::Skipped, {"closed"}},
                                           ClientCase{ShowResult::Failed, {"failedToShow"}}),
                         [](const auto& info) { return std::string(eng::ads::ToString(info.param.outcome)); });

TEST_F(AdWorld, DestroyedClientHearsNothing) {
  Emu().settings.latency = 0.1f;
  int calls = 0;
  {
    // The client leaves scope with its load still pending. The 0.5 seconds that follow pass the
    // 0.1 latency, so a completion that still reached the destroyed client's handlers would be
    // counted.
    eng::ads::InterstitialClient client("gone");
    client.OnAdLoaded = [&] { ++calls; };
    client.OnAdFailedToLoad = [&] { ++calls; };
    client.Load();
  }
  Seconds(0.5f);
  EXPECT_EQ(calls, 0);
}

TEST_F(AdWorld, InterstitialClientClosesAfterTheShow) {
  Emu().settings.latency = 0.f;
  eng::ads::InterstitialClient client("inter");
  int closed = 0;
  client.OnAdClosed = [&] { ++closed; };
  client.Load();
  // Even with no latency the result needs a frame to arrive, so Show is tried only after one.
  Frames(1);
  ASSERT_TRUE(client.Show());
  EXPECT_TRUE(Emu().showing());
  Emu().End();
  EXPECT_EQ(closed, 1);
}

TEST_F(AdWorld, EngineServiceKeepsEachPlacementLoaded) {
  using eng::ads::EngineAdService;
  Emu().settings.latency = 0.5f;
  Emu().settings.fill = 0.f;
  EXPECT_FALSE(EngineAdService::IsReady("video"));
  EngineAdService::Initialize("game", {"video"});
  Seconds(1.2f);
  EXPECT_FALSE(EngineAdService::IsReady("video")) << "no fill yet";
  // Nothing asks for a new load here. The service has to retry by itself, with a filled load
  // completing between 1.2 and 1.8 seconds after Initialize.
  Emu().settings.fill = 1.f;
  Seconds(0.6f);
  ASSERT_TRUE(EngineAdService::IsReady("video")) << "retried until filled";

  std::optional<ShowResult> result;
  EngineAdService::Show("video", [&](ShowResult r) { result = r; });
  EXPECT_FALSE(EngineAdService::IsReady("video"));
  // The argument sets the outcome for this one ad, in place of settings.outcome.
  Emu().End(ShowResult::Skipped);
  EXPECT_EQ(result, ShowResult::Skipped);
  Seconds(0.6f);
  EXPECT_TRUE(EngineAdService::IsReady("video")) << "loads the next ad after a show";

  std::optional<ShowResult> unknown;
  // A placement that was not passed to Initialize is answered with Failed inside the call, so a
  // caller's callback can run before Show returns.
  EngineAdService::Show("other", [&](ShowResult r) { unknown = r; });
  EXPECT_EQ(unknown, ShowResult::Failed);
}

TEST_F(AdWorld, EngineServiceStartsOverAfterAnEmulatorReset) {
  using eng::ads::EngineAdService;
  Emu().settings.latency = 1.f;
  EngineAdService::Initialize("game", {"video"});
  // Reset also clears the initialized state, so the second Initialize starts a new load. That load
  // takes 0.2 seconds and is ready at 0.3, long before the first one's full second would have
  // passed.
  Emu().Reset();  // as an engine teardown does: the pending load is gone
  EXPECT_FALSE(EngineAdService::isInitialized());
  Emu().settings.latency = 0.2f;
  EngineAdService::Initialize("game", {"video"});
  Seconds(0.3f);
  EXPECT_TRUE(EngineAdService::IsReady("video"));
}

struct CommandCase {
  const char* command;
  const char* arg;
  bool ok;
};

class Commands : public AdWorld, public ::testing::WithParamInterface<CommandCase> {};

TEST_P(Commands, AcceptOnlyKnownValues) {
  // ApplyAdCommand returns an empty string when it accepts a command and some text when it refuses
  // one.
  EXPECT_EQ(eng::ads::ApplyAdCommand(GetParam().command, GetParam().arg).empty(), GetParam().ok);
}

// The refused lines cover a number out of range, text where a number is needed, an unknown outcome
// and an unknown command. "end" is accepted although no ad is on screen.
INSTANTIATE_TEST_SUITE_P(Lines, Commands,
                         ::testing::Values(CommandCase{"fill", "0", true}, CommandCase{"fill", "1", true},
                                           CommandCase{"fill", "2", false}, CommandCase{"fill", "x", false},
                                           CommandCase{"latency", "0.25", true}, CommandCase{"latency", "-1", false},
                                           CommandCase{"outcome", "finish", true}, CommandCase{"outcome", "skip", true},
                                           CommandCase{"outcome", "fail", true}, CommandCase{"outcome", "win", false},
                                           CommandCase{"end", "", true}, CommandCase{"volume", "1", false}),
                         [](const auto& info) {
                           std::string n = std::string(info.param.command) + "_" + info.param.arg;
                           // GoogleTest names may hold only letters, digits and underscores, so
                           // "latency_0.25" becomes "latency_0_25" and "latency_-1" becomes
                           // "latency__1". The cast matters because isalnum is undefined for
                           // negative char values.
                           for (char& ch : n)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return n;
                         });

TEST_F(AdWorld, CommandsChangeTheSettings) {
  eng::ads::ApplyAdCommand("fill", "0");
  eng::ads::ApplyAdCommand("latency", "2.5");
  eng::ads::ApplyAdCommand("outcome", "skip");
  EXPECT_EQ(Emu().settings.fill, 0.f);
  EXPECT_EQ(Emu().settings.latency, 2.5f);
  EXPECT_EQ(Emu().settings.outcome, ShowResult::Skipped);
}

// The ad manager's video step for each network code plays a video on that code's emulated service and
// reports its end once.
struct VideoCase {
  int code;
  ShowResult outcome;
  bool rewarded;
};

// Only Finished counts as rewarded; a skipped or failed video still has to report, with false.
class VideoStep : public AdWorld, public ::testing::WithParamInterface<VideoCase> {};

TEST_P(VideoStep, ReportsTheOutcomeOnce) {
  MakeFirstScene();
  // Code 3 plays on the engine's ad service, which belongs to the facade and is not part of
  // MakeFirstScene.
  if (GetParam().code == 3) MakeFacade();
  ads->RotationVideoAdsList = {GetParam().code};
  ads->SetInitialAdIndex();
  Emu().settings.latency = 0.3f;
  Emu().settings.outcome = GetParam().outcome;
  std::vector<bool> reports;
  ads->ShowRewardVideoWithCallback([&](bool r) { reports.push_back(r); });
  // The ad starts after about 0.3 seconds and is still up at 1. Another showSeconds then carries
  // the clock past its end.
  Seconds(1.f);
  ASSERT_TRUE(Emu().showing());
  Seconds(Emu().settings.showSeconds);
  EXPECT_FALSE(Emu().showing());
  EXPECT_EQ(reports, std::vector<bool>{GetParam().rewarded});
  // Waits longer than the 11 seconds within which the engine service gives up on a video, so a
  // late time-out cannot add a second report unseen.
  Seconds(12.f);
  EXPECT_EQ(reports.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Codes, VideoStep,
                         ::testing::Values(VideoCase{1, ShowResult::Finished, true}, VideoCase{1, ShowResult::Skipped, false},
                                           VideoCase{2, ShowResult::Finished, true}, VideoCase{2, ShowResult::Failed, false},
                                           VideoCase{3, ShowResult::Finished, true}, VideoCase{3, ShowResult::Skipped, false},
                                           VideoCase{3, ShowResult::Failed, false}),
                         [](const auto& info) {
                           return "Code" + std::to_string(info.param.code) + "_" + eng::ads::ToString(info.param.outcome);
                         });

TEST_F(AdWorld, UnfilledVideoReportsNotRewarded) {
  MakeFirstScene();
  Emu().settings.fill = 0.f;
  Emu().settings.latency = 0.2f;
  ads->ShowRewardVideo(300, AdManager::RewardType::Coins);  // code 1
  Seconds(0.5f);
  EXPECT_FALSE(Emu().showing());
  EXPECT_EQ(PlayerData::GET_COINS(), 0);
  ads->RotationVideoAdsList = {3};
  // The new list has one entry, so 0 is its only valid index, whatever the earlier request left
  // behind.
  ads->AdIndexAtVideoRAdsList = 0;
  std::vector<bool> reports;
  ads->ShowRewardVideoWithCallback([&](bool r) { reports.push_back(r); });
  Seconds(11.f);  // the engine service gives up waiting for a video
  EXPECT_EQ(reports, std::vector<bool>{false});
}

TEST_F(AdWorld, CoinVideoPaysThroughTheRewardHandler) {
  MakeFirstScene();
  Emu().settings.latency = 0.1f;
  // No callback is passed, so the payment depends on the stored coins and reward type and on the
  // RewardHandler that MakeFirstScene adds. MakeAdManager alone would provide neither the handler
  // nor the pop-up checked below.
  ads->ShowRewardVideo(1000, AdManager::RewardType::Coins);
  Seconds(0.3f);
  ASSERT_TRUE(Emu().showing());
  Emu().End();
  // The client's events reach the game on the main thread, in the next frame.
  Frames(1);
  EXPECT_EQ(PlayerData::GET_COINS(), 1000);
  EXPECT_TRUE(reward->gameObject()->activeSelf());
}

TEST_F(AdWorld, InterstitialStepsShowNothing) {
  MakeAdManager();
  // Without a delay the three shows pass the gate back to back and go through codes 1, 2 and 3 of
  // the default list.
  ads->AdDelay = 0;
  ads->SetInitialAdIndex();
  for (int i = 0; i < 3; ++i) {
    ads->ShowAd();
    Frames(1);
    EXPECT_FALSE(Emu().showing());
  }
  // No load was queued either, so an ad cannot turn up later from one of these steps.
  EXPECT_EQ(Emu().pendingLoads(), 0u);
}

}  // namespace
}  // namespace adtest
