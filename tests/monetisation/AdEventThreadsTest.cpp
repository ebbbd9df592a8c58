// The ad network client raises its events on a thread of its own, as real ones do; the kit hands each
// to the main thread before it touches the game, so a reward is paid once, on the main thread.
#include <atomic>
#include <thread>

#include "monetisation/TavroSdk.h"
#include "platform/android/AndroidHost.h"
#include "platform/core/MainThread.h"
#include "platform/services/AdEmulator.h"
#include "platform/services/AdNetworkClient.h"
#include "platform/services/EngineAdService.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using eng::ads::AdEmulator;

class AdEventThreads : public AdWorld {
 protected:
  void SetUp() override {
    AdWorld::SetUp();
    AdEmulator::Get().settings.latency = 0.f;
    AdEmulator::Get().settings.showSeconds = 0.03f;
  }
};

TEST_F(AdEventThreads, TheClientRaisesEveryEventOffTheMainThread) {
  eng::ads::RewardedVideoClient client("unit");
  std::atomic<int> onMain{0}, off{0};
  auto where = [&] { (eng::MainThread::IsCurrent() ? onMain : off).fetch_add(1); };
  client.OnAdLoaded = where;
  client.OnUserEarnedReward = where;
  client.OnAdClosed = where;
  client.Load();
  Frames(1);
  ASSERT_TRUE(client.IsLoaded());
  ASSERT_TRUE(client.Show());
  Seconds(0.1f);
  EXPECT_EQ(off.load(), 3) << "loaded, reward, closed";
  EXPECT_EQ(onMain.load(), 0);
}

TEST_F(AdEventThreads, AThousandNetworkVideosPayExactlyOnceEachOnTheMainThread) {
  Make("Kit")->AddComponent<TavroSdk>();
  Frames(1);
  eng::ads::EngineAdService::Reset();  // the engine's service has nothing: every video is the network's
  ASSERT_TRUE(TavroSdk::videoAd);
  int paid = 0, offMain = 0;
  for (int i = 0; i < 1000; ++i) {
    if (!TavroSdk::videoAd->IsLoaded()) {
      TavroSdk::PlayVideo([] {});  // not ready: asks for one
      Frames(1);
    }
    ASSERT_TRUE(TavroSdk::videoAd->IsLoaded()) << "video " << i;
    TavroSdk::PlayVideo([&] {
      ++paid;
      if (!eng::MainThread::IsCurrent()) ++offMain;
    });
    ASSERT_TRUE(AdEmulator::Get().showing()) << "video " << i;
    for (int f = 0; f < 10 && AdEmulator::Get().showing(); ++f) Frames(1);
    Frames(1);  // the reward reaches the game in the frame after the ad ends
    ASSERT_EQ(paid, i + 1) << "video " << i;
  }
  Frames(5);
  EXPECT_EQ(paid, 1000);
  EXPECT_EQ(offMain, 0);
}

TEST_F(AdEventThreads, AnEventForAPlayerThatIsGoneIsDroppedOnTheMainThread) {
  auto alive = std::make_shared<int>(0);
  int calls = 0;
  std::function<void()> handler = eng::MainThread::Handoff(alive, [&] { ++calls; });
  std::thread([&] { handler(); }).join();
  alive.reset();
  Frames(1);
  EXPECT_EQ(calls, 0);
  auto kept = std::make_shared<int>(0);
  handler = eng::MainThread::Handoff(kept, [&] { ++calls; });
  std::thread([&] { handler(); }).join();
  EXPECT_EQ(calls, 0) << "nothing runs off the frame";
  Frames(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace adtest
