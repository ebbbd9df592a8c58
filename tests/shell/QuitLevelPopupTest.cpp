// The quit-race pop-up: No resumes the race, Yes ends it on the level fail page.
#include "shell/Menu.h"
#include "tests/shell/RacePagesWorld.h"

namespace racetest {
namespace {

using Quit = RacePagesWorld;

// Opens the quit pop-up in a running race and takes each of its two answers. Unlike the pause
// page, it freezes by time scale and leaves the hub's paused flag alone. Both answers restore the
// time scale, and Yes also asks the hub to fail the level.
TEST_F(Quit, OpeningFreezesByTimeScaleOnly) {
  Build();
  Frames(1);
  hub->ShowQuitPage();
  EXPECT_TRUE(Shown(quitGo));
  EXPECT_EQ(eng::Time::timeScale, 0.f);
  EXPECT_FALSE(hub->isGamePaused);
  const float clock = GameplayUi::GameTimer;
  Seconds(1.f);
  EXPECT_EQ(GameplayUi::GameTimer, clock);
}

TEST_F(Quit, NoResumesAtNormalSpeed) {
  Build();
  Frames(1);
  quit->Open();
  quit->NoClick();
  EXPECT_FALSE(quitGo->activeSelf());
  EXPECT_EQ(eng::Time::timeScale, 1.f);
  EXPECT_FALSE(hub->IsLevelFail);
  EXPECT_FALSE(failGo->activeSelf());
}

TEST_F(Quit, YesEndsTheRaceOnTheFailPage) {
  Build();
  Frames(1);
  quit->Open();
  quit->YesClick();
  EXPECT_FALSE(quitGo->activeSelf());
  EXPECT_EQ(eng::Time::timeScale, 1.f);
  EXPECT_TRUE(hub->IsLevelFail);
  EXPECT_TRUE(Shown(failGo));
  EXPECT_EQ(fail->Tittle->text, "LEVEL FAIL");
}

TEST_F(Quit, YesAfterTheFinishOpensNoFailPage) {
  Build();
  Frames(1);
  // The race is already finished here, so the later Yes must close the pop-up without opening a
  // second result page.
  hub->ShowLevelComplete();
  quit->Open();
  quit->YesClick();
  EXPECT_FALSE(failGo->activeSelf());
  EXPECT_EQ(eng::Time::timeScale, 1.f);
}

}  // namespace
}  // namespace racetest
