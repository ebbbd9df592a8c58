// The race hub: the clock against each level's limit, which of complete and fail wins, the steering
// control type and the drive gates it gives the vehicle package.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/DriveGate.h"
#include "platform/vehicle/MobileControls.h"
#include "shell/ControlTypeRestorer.h"
#include "shell/GameplayUi.h"
#include "shell/LevelCompletePage.h"
#include "shell/LevelFailPage.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"
#include "shell/ResumePopup.h"
#include "tests/support/TestWorld.h"

namespace {

using eng::GameObject;

// The object pointers are filled in by MakeHub and overwritten on each call, so they refer to the
// latest tree. They are null until the first call.
class GameplayUiTest : public eng::test::TestWorld {
 protected:
  // A hub with its clock label under a clock panel and the pages it opens.
  GameplayUi* MakeHub() {
    GameObject* canvas = MakeUi("Canvas");
    // The hub is handed only the label, yet the multiplayer test expects this panel to be hidden:
    // the hub switches the label's parent, so the label must not sit directly under the canvas.
    clock = MakeUi("Clock", canvas->transform());
    label = MakeUi("Time", clock->transform())->AddComponent<eng::Text>();
    resume = MakeUi("Resume", canvas->transform());
    complete = MakeUi("Complete", canvas->transform());
    fail = MakeUi("Fail", canvas->transform());
    GameplayUi* hub = MakeUi("Hub", canvas->transform())->AddComponent<GameplayUi>();
    // The references are set before any frame runs, so they are in place when the hub does its
    // first-frame set-up.
    hub->GameplayTimer = label;
    hub->_resumepage = resume->AddComponent<ResumePopup>();
    hub->_levelComplete = complete->AddComponent<LevelCompletePage>();
    hub->_levelfial = fail->AddComponent<LevelFailPage>();
    return hub;
  }
  GameObject* clock = nullptr;
  GameObject* resume = nullptr;
  GameObject* complete = nullptr;
  GameObject* fail = nullptr;
  eng::Text* label = nullptr;
};

// Every case runs exactly one frame. With level 2, slightly less than 80 seconds are then left,
// and rounding up still shows 01:20; rounding down would show 01:19.
TEST_F(GameplayUiTest, ClockStartsAtTheLevelsLimitAndRoundsUp) {
  struct Case {
    int level;
    const char* shown;
  };
  // The limits here are 120, 80, 130, 180 and 180 seconds, so levels 10 and 15 share one limit
  // while level 9 has its own.
  for (Case c : {Case{1, "02:00"}, Case{2, "01:20"}, Case{9, "02:10"}, Case{10, "03:00"}, Case{15, "03:00"}}) {
    SCOPED_TRACE(c.level);
    LevelSelectPage::CurrentLevel = c.level;
    GameplayUi* hub = MakeHub();
    Frames(1);
    EXPECT_EQ(label->text, c.shown);  // one frame in, the remaining time is just below the limit
    EXPECT_TRUE(clock->activeSelf());
    // Destroys the whole canvas through the root, so the hub and clock of this level are gone
    // before the next pass builds new ones.
    eng::Engine::Get().DestroyImmediate(hub->transform()->root()->gameObject());
  }
}

TEST_F(GameplayUiTest, ClockCountsDownOnScaledTimeOnly) {
  LevelSelectPage::CurrentLevel = 2;
  MakeHub();
  // Level 2 allows 80 seconds, so 20 seconds of play leave 60. The tolerance further down allows
  // for rounding as the frame times add up.
  Seconds(20.f);
  EXPECT_EQ(label->text, "01:00");
  eng::Time::timeScale = 0.f;
  Seconds(10.f);
  EXPECT_EQ(label->text, "01:00");
  EXPECT_NEAR(GameplayUi::GameTimer, 60.f, 0.05f);
}

TEST_F(GameplayUiTest, TimeUpFreezesTheRaceInTheResumePageOnce) {
  LevelSelectPage::CurrentLevel = 2;
  GameplayUi* hub = MakeHub();
  Frames(1);
  EXPECT_FALSE(resume->activeSelf());
  // Together with the frame already run, this is just over the 80 second limit, so the clock is
  // certain to reach zero.
  Seconds(80.f);
  EXPECT_EQ(label->text, "00:00");
  EXPECT_TRUE(LevelFailPage::isTimeUP);
  EXPECT_TRUE(hub->isGamePaused);
  EXPECT_TRUE(resume->activeSelf());
  // Running out of time opens the resume page without deciding the race: the fail flag stays clear
  // even though isTimeUP is set.
  EXPECT_FALSE(hub->IsLevelFail);
  // The clock is held now: nothing more happens to it.
  const float left = GameplayUi::GameTimer;
  Seconds(2.f);
  EXPECT_EQ(GameplayUi::GameTimer, left);
}

TEST_F(GameplayUiTest, DamageResumePageStopsTheClockSoTimeUpCannotReopenIt) {
  LevelSelectPage::CurrentLevel = 2;
  GameplayUi* hub = MakeHub();
  Frames(1);
  hub->ShowResumePage();
  eng::Time::timeScale = 1.f;  // the resume page runs its countdown on game time
  // 85 seconds would use up the 80 second limit if the clock still ran. More than 79 seconds left
  // shows that it stopped right after the first frame, although scaled time is moving again.
  Seconds(85.f);
  EXPECT_FALSE(LevelFailPage::isTimeUP);
  EXPECT_GT(GameplayUi::GameTimer, 79.f);
}

TEST_F(GameplayUiTest, MultiplayerHidesTheClockAndNeverRunsOut) {
  Menu::isSinglePlayer = false;
  LevelSelectPage::CurrentLevel = 2;
  GameplayUi* hub = MakeHub();
  Seconds(90.f);
  EXPECT_FALSE(clock->activeSelf());
  EXPECT_FALSE(LevelFailPage::isTimeUP);
  EXPECT_FALSE(hub->isGamePaused);
  // The level's limit is still loaded, but nothing is ever subtracted from it, which is why an
  // exact comparison holds after 90 seconds.
  EXPECT_EQ(GameplayUi::GameTimer, 80.f);
}

TEST_F(GameplayUiTest, RaceStartClearsFlagsAndTimeUp) {
  LevelFailPage::isTimeUP = true;
  GameplayUi* hub = MakeHub();
  // Set after the hub is created but before its first frame, so it is that frame that must clear
  // them. The other tests run one frame before they use the hub for the same reason: a flag set
  // earlier would be lost.
  hub->IsLevelFail = hub->IsLevelComplete = hub->isGamePaused = hub->isAiReached = true;
  Frames(1);
  EXPECT_FALSE(hub->IsLevelFail || hub->IsLevelComplete || hub->isGamePaused || hub->isAiReached);
  EXPECT_FALSE(LevelFailPage::isTimeUP);
}

// Each result is refused once the other has been recorded, so the second call changes neither its
// own flag nor its page. The next test checks the opposite order.
TEST_F(GameplayUiTest, FirstOfCompleteAndFailWins) {
  GameplayUi* hub = MakeHub();
  Frames(1);
  hub->ShowLevelComplete();
  hub->ShowLevelFail();
  EXPECT_TRUE(hub->IsLevelComplete);
  EXPECT_FALSE(hub->IsLevelFail);
  EXPECT_TRUE(complete->activeSelf());
  EXPECT_FALSE(fail->activeSelf());
}

TEST_F(GameplayUiTest, CompleteAfterFailOpensNothing) {
  GameplayUi* hub = MakeHub();
  Frames(1);
  hub->ShowLevelFail();
  hub->ShowLevelComplete();
  EXPECT_TRUE(hub->IsLevelFail);
  EXPECT_FALSE(hub->IsLevelComplete);
  EXPECT_TRUE(fail->activeSelf());
  EXPECT_FALSE(complete->activeSelf());
}

TEST_F(GameplayUiTest, PagesThatAreNotSetAreSkipped) {
  // Built without MakeHub, so the label and the page references are all unset. The calls must
  // still pause the race, freeze time and record the result.
  GameplayUi* hub = Make("Hub")->AddComponent<GameplayUi>();
  Frames(1);
  hub->ShowPausePage();
  hub->ShowQuitPage();
  hub->ShowLoadingPage();
  hub->ShowResumePage();
  hub->ShowLevelComplete();
  EXPECT_TRUE(hub->isGamePaused);
  EXPECT_EQ(eng::Time::timeScale, 0.f);
  EXPECT_TRUE(hub->IsLevelComplete);
}

TEST_F(GameplayUiTest, ChangeSteerTogglesStoresAndAppliesToTheControls) {
  auto* controls = Make("Controls")->AddComponent<eng::MobileControls>();
  GameplayUi* hub = MakeHub();
  Frames(1);
  // The type starts at 2 and switches between 2 and 0. Each change must reach three places: the
  // static index, the stored setting and the controls. The default of -1 tells a missing setting
  // from a stored 0.
  hub->ChangeSteer();
  EXPECT_EQ(GameplayUi::SteerIndex, 0);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("ControllerType", -1), 0);
  EXPECT_EQ(controls->controlType(), 0);
  hub->ChangeSteer();
  EXPECT_EQ(GameplayUi::SteerIndex, 2);
  EXPECT_EQ(eng::PlayerPrefs::GetInt("ControllerType", -1), 2);
  EXPECT_EQ(controls->controlType(), 2);
}

TEST_F(GameplayUiTest, ChangeSteerWithoutControlsStillStores) {
  GameplayUi* hub = MakeHub();
  Frames(1);
  hub->ChangeSteer();
  EXPECT_EQ(eng::PlayerPrefs::GetInt("ControllerType", -1), 0);
  GameplayUi::SteerIndex = 1;  // a value the game never picks stays as it is
  hub->ChangeSteer();
  EXPECT_EQ(GameplayUi::SteerIndex, 1);
}

TEST_F(GameplayUiTest, RestorerAppliesTheStoredTypeOnTheFirstFrame) {
  eng::PlayerPrefs::SetInt("ControllerType", 0);
  auto* controls = Make("Controls")->AddComponent<eng::MobileControls>();
  MakeHub();
  Make("Restorer")->AddComponent<ControlTypeRestorer>();
  // Still the starting value: neither the stored 0 nor adding the restorer has any effect until a
  // frame runs. The later ChangeSteer then goes from the restored 0 back to 2.
  EXPECT_EQ(GameplayUi::SteerIndex, 2);
  Frames(1);
  EXPECT_EQ(GameplayUi::SteerIndex, 0);
  EXPECT_EQ(controls->controlType(), 0);
  GameplayUi::Obj->ChangeSteer();
  EXPECT_EQ(controls->controlType(), 2);
}

TEST_F(GameplayUiTest, DriveGatesFollowTheFlags) {
  EXPECT_FALSE(eng::DriveGate::PlayerBlocked());  // no race hub: nothing held back
  GameplayUi* hub = MakeHub();
  Frames(1);
  EXPECT_FALSE(eng::DriveGate::PlayerBlocked());
  EXPECT_FALSE(eng::DriveGate::AiBlocked());
  // The gates are read straight after the flag changes, with no frame between, so they must answer
  // from the hub's current flags. A rival that has arrived stops only the AI; the player can drive
  // on.
  hub->isAiReached = true;
  EXPECT_FALSE(eng::DriveGate::PlayerBlocked());
  EXPECT_TRUE(eng::DriveGate::AiBlocked());
  hub->isAiReached = false;
  // Pointers to members let one body check three flags. Each is cleared again before the next is
  // set, so every flag is shown to block both gates by itself.
  for (bool GameplayUi::*flag : {&GameplayUi::isGamePaused, &GameplayUi::IsLevelComplete, &GameplayUi::IsLevelFail}) {
    hub->*flag = true;
    EXPECT_TRUE(eng::DriveGate::PlayerBlocked());
    EXPECT_TRUE(eng::DriveGate::AiBlocked());
    hub->*flag = false;
  }
}

}  // namespace
