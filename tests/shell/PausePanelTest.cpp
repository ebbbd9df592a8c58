// The pause page: freezing and releasing the race, the stored "pause" mark and the ways out.
#include "monetisation/ExitConfirmPopup.h"
#include "tests/shell/RacePagesWorld.h"

namespace racetest {
namespace {

using Pause = RacePagesWorld;

// Opens the pause page through the hub or directly and checks what it does to the race: time
// scale, the hub's paused flag, the stored mark and the back key. Every way out has to undo the
// freeze, and for Retry and Home that must happen before the next scene loads. The static race
// clock serves as proof that the race really stands still or runs.
TEST_F(Pause, OpeningFreezesTheRaceAndMarksThePause) {
  Build();
  Frames(1);
  const float clock = GameplayUi::GameTimer;
  hub->ShowPausePage();
  EXPECT_TRUE(Shown(pauseGo));
  EXPECT_EQ(eng::Time::timeScale, 0.f);
  EXPECT_TRUE(hub->isGamePaused);
  EXPECT_EQ(PlayerPrefs::GetInt("pause"), 1);
  EXPECT_TRUE(Logged("True:==ispaused"));
  Seconds(3.f);
  EXPECT_EQ(GameplayUi::GameTimer, clock) << "the race clock stands still";
}

TEST_F(Pause, EveryPauseStoresTheMarkAgain) {
  Build();
  pause->Open();
  pause->ContinueGame();
  // Removes the mark from the first pause, so the value found afterwards can only come from the
  // second.
  PlayerPrefs::DeleteKey("pause");
  pause->Open();
  EXPECT_EQ(PlayerPrefs::GetInt("pause", -1), 1);
}

TEST_F(Pause, ContinueReleasesTheRace) {
  Build();
  Frames(1);
  pause->Open();
  pause->ContinueGame();
  EXPECT_FALSE(pauseGo->activeSelf());
  EXPECT_EQ(eng::Time::timeScale, 1.f);
  EXPECT_FALSE(hub->isGamePaused);
  EXPECT_TRUE(Logged("False:==ispaused"));
  const float clock = GameplayUi::GameTimer;
  Frames(6);
  // The race clock counts down, so a running race shows a smaller value after a few frames.
  EXPECT_LT(GameplayUi::GameTimer, clock);
}

struct PauseExitCase {
  const char* name;
  bool home;  // Home, else Retry
  const char* scene;
};
class PauseExit : public RacePagesWorld, public ::testing::WithParamInterface<PauseExitCase> {};

TEST_P(PauseExit, RestoresTheTimeScaleBeforeLoading) {
  Build();
  Frames(1);
  pause->Open();
  if (GetParam().home) pause->Home();
  else pause->Retry();
  // Checked before the next frame, in which the load takes place: a time scale left at 0 would
  // otherwise carry over into the new scene.
  EXPECT_EQ(eng::Time::timeScale, 1.f);
  EXPECT_FALSE(hub->isGamePaused);
  EXPECT_TRUE(Shown(loadingGo));
  EXPECT_TRUE(pauseLoading->activeSelf());
  Frames(1);
  EXPECT_EQ(Scene(), GetParam().scene);
}

INSTANTIATE_TEST_SUITE_P(Exits, PauseExit,
                         ::testing::Values(PauseExitCase{"Home", true, "Menu"},
                                           PauseExitCase{"Retry", false, "Theme_1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pause, RetryFromARaceStartedWithoutTheMenuReloadsTheRunningScene) {
  // Without a race scene from the bus page, Retry has to fall back on the scene that is running,
  // which the next line makes Theme_1.
  BusSelectPanel::raceScene = nullptr;
  ASSERT_TRUE(engine->LoadSceneNow("Theme_1").empty());
  Build();
  pause->Open();
  pause->Retry();
  Frames(1);
  EXPECT_EQ(Scene(), "Theme_1");
  EXPECT_EQ(eng::Time::timeScale, 1.f);
}

struct BackKeyCase {
  const char* name;
  int exit;  // 0 Continue, 1 Retry, 2 Home
};
class PauseBackKey : public RacePagesWorld, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(PauseBackKey, BlockedWhileOpenAndGivenBackByEveryExit) {
  // Has to exist before the pause page opens, because opening is what turns its canexit off.
  auto* exitPopup = Make("ExitConfirm")->AddComponent<ExitConfirmPopup>();
  Build();
  pause->Open();
  EXPECT_FALSE(exitPopup->canexit);
  switch (GetParam().exit) {
    // Each case leaves by one exit and no frame follows, so the exit itself must give the back key
    // back.
    case 0: pause->ContinueGame(); break;
    case 1: pause->Retry(); break;
    default: pause->Home(); break;
  }
  EXPECT_TRUE(exitPopup->canexit);
}

INSTANTIATE_TEST_SUITE_P(Exits, PauseBackKey,
                         ::testing::Values(BackKeyCase{"Continue", 0}, BackKeyCase{"Retry", 1}, BackKeyCase{"Home", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pause, WithoutAHubOnlyShowsAndHides) {
  Build();
  eng::Destroy(hub);
  // Gives the destroyed hub a frame to go away; the assertion below confirms that the static
  // reference is empty before the page opens.
  Frames(1);
  ASSERT_EQ(GameplayUi::Obj.get(), nullptr);
  pause->Open();
  EXPECT_TRUE(Shown(pauseGo));
  // Freezing and marking depend on the hub, so without it time runs on and no key is written.
  EXPECT_EQ(eng::Time::timeScale, 1.f);
  EXPECT_FALSE(PlayerPrefs::HasKey("pause"));
}

}  // namespace
}  // namespace racetest
