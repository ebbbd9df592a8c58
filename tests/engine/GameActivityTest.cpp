// The game behind a full-screen ad or a kit web page: paused as an app in the background is, no
// frames and game time standing still, told through OnApplicationPause, with a capped first step.
#include <string>
#include <vector>

#include "platform/android/AndroidHost.h"
#include "platform/android/GameActivity.h"
#include "platform/android/JavaBridge.h"
#include "platform/core/ApplicationPause.h"
#include "platform/core/Input.h"
#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/services/AdEmulator.h"
#include "platform/services/AdServices.h"
#include "tests/support/TestWorld.h"

namespace {

using eng::android::AndroidHost;
using eng::android::GameActivity;
using eng::ads::AdEmulator;

// Writes down what reaches a component: its updates, the pause states in the order they came, and
// the bridge's message.
class PauseListener : public eng::Component {
 public:
  // The message arrives by name, so this registered text has to match the one the bridge sends;
  // the C++ name of the method plays no part.
  static void Describe(eng::TypeInfo<PauseListener>& t) { t.method("apphideWebView", &PauseListener::Hidden); }
  void Update() override { ++updates; }
  void OnApplicationPause(bool paused) override { heard.push_back(paused); }
  void Hidden(std::string) { ++hidden; }
  int updates = 0, hidden = 0;
  std::vector<bool> heard;
};
// The test's own types, registered by its fixture once the runtime is up.
static void RegisterTestTypes() {
  eng::TypeRegistry::Register<PauseListener>("PauseListener");
}

class GameActivityTest : public eng::test::TestWorld {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
  void SetUp() override {
    TestWorld::SetUp();
    // The bridge addresses its messages to an object by name, so this must equal the name given to
    // the listener's object on the next line.
    AndroidHost::Get().bridgeObject = "Game";
    listener = Make("Game")->AddComponent<PauseListener>();
    Frames(1);
  }
  // Device frames as the runners play them; the number of game frames among them.
  int DeviceFrames(int n) {
    int game = 0;
    for (int i = 0; i < n; ++i) {
      float step = 0.f;
      // False means the game is paused: neither input nor engine runs and the frame does not
      // count. Otherwise the call has filled in the step to play.
      if (!GameActivity::Frame(kStep, kStep, kStep, step)) continue;
      // Input edges are made before the step so that the components updated in it see them.
      Input::BeginFrame();
      engine->Step(step);
      ++game;
    }
    return game;
  }
  using Input = eng::Input;
  PauseListener* listener = nullptr;
};

TEST_F(GameActivityTest, AVideoPausesTheGameUntilItEndsAndItsResultArrivesInTheFirstFrameBack) {
  AdEmulator::Get().settings.showSeconds = 1.f;
  std::vector<std::string> order;
  // The callback notes how many updates the listener has had, which shows in which game frame the
  // result arrived.
  AdEmulator::Get().Show(eng::ads::AdKind::RewardedVideo, "video", [&](eng::ads::ShowResult) {
    order.push_back("result at frame " + std::to_string(listener->updates));
  });
  const double time = eng::Time::time;
  const int updates = listener->updates;
  // Half of the ad's second: thirty device frames of 1/60 s, and not one of them reaches the game.
  EXPECT_EQ(DeviceFrames(30), 0);
  EXPECT_EQ(eng::Time::time, time) << "game time stands still";
  EXPECT_EQ(listener->updates, updates);
  EXPECT_EQ(listener->heard, std::vector<bool>{true});
  EXPECT_TRUE(AdEmulator::Get().showing());
  // Starts from the thirty frames already spent. The loop ends with the first game frame, and the
  // limit of 200 keeps it from hanging if the ad never closes.
  int paused = 30;
  while (DeviceFrames(1) == 0 && paused < 200) ++paused;
  EXPECT_NEAR(paused, 60, 1) << "the ad's second runs out on the device clock";
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
  // One more than before the pause: the listener's Update in the first frame back has already run
  // when the result is delivered.
  EXPECT_EQ(order, std::vector<std::string>{"result at frame " + std::to_string(updates + 1)});
  EXPECT_FALSE(AdEmulator::Get().showing());
}

TEST_F(GameActivityTest, TheBackKeyClosesAKitPageInFrontAndReachesNothingBehindIt) {
  eng::android::JavaClass(eng::android::kWebViewActivity).CallStatic("showMoreGamesView");
  EXPECT_EQ(DeviceFrames(5), 0);
  Input::SetKey(eng::KeyCode::Escape, true);
  // The key is fed while the page is in front, and this paused frame hands it to the page, which
  // closes.
  EXPECT_EQ(DeviceFrames(1), 0);
  Input::SetKey(eng::KeyCode::Escape, false);
  EXPECT_EQ(AndroidHost::Get().view().page, AndroidHost::Page::None);
  bool escapeSeen = false;
  float step = 0.f;
  // Written out instead of calling DeviceFrames so that the key is read right after BeginFrame.
  // Paused frames skip BeginFrame, so a press left waiting would show up as an edge here.
  ASSERT_TRUE(GameActivity::Frame(kStep, kStep, kStep, step));
  Input::BeginFrame();
  escapeSeen = Input::GetKeyDown(eng::KeyCode::Escape);
  engine->Step(step);
  EXPECT_FALSE(escapeSeen) << "the page took the key";
  EXPECT_EQ(listener->hidden, 1) << "the bridge hears the page close";
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
}

TEST_F(GameActivityTest, TheFirstStepAfterAPauseIsCappedAndLaterOnesAreNot) {
  AdEmulator::Get().settings.showSeconds = 0.1f;
  AdEmulator::Get().Show(eng::ads::AdKind::Interstitial, "inter", nullptr);
  float step = 0.f;
  // The first call still reports a pause, although its 0.5 s are longer than the ad's 0.1 s.
  EXPECT_FALSE(GameActivity::Frame(0.5f, 0.5f, kStep, step));
  ASSERT_TRUE(GameActivity::Frame(kStep, 0.6f, kStep, step)) << "the ad's time ran out";
  EXPECT_FLOAT_EQ(step, kStep) << "not the 0.6 s spent behind the ad";
  // 0.05 s is three times kStep and comes through whole, so the cap holds for the first step only.
  ASSERT_TRUE(GameActivity::Frame(0.05f, 0.05f, kStep, step));
  EXPECT_FLOAT_EQ(step, 0.05f);
}

TEST_F(GameActivityTest, PauseCallbacksSkipDisabledComponentsAndARepeatedStateSendsNothing) {
  PauseListener* off = Make("Off")->AddComponent<PauseListener>();
  off->set_enabled(false);
  eng::ApplicationPause::Set(true);
  // Only a change of state is sent, so three calls leave two entries. The last one also ends the
  // pause, which is static and would otherwise carry over.
  eng::ApplicationPause::Set(true);
  eng::ApplicationPause::Set(false);
  EXPECT_EQ(listener->heard, (std::vector<bool>{true, false}));
  EXPECT_TRUE(off->heard.empty());
}

}  // namespace
