// The resume pop-up: its title, the countdown that gives up, and the second chance a rewarded video
// buys after time up or a wrecked bus.
#include "shell/LevelSelectPage.h"
#include "tests/shell/RacePagesWorld.h"

namespace racetest {
namespace {

using Resume = RacePagesWorld;

// One reason for stopping and the title expected for it.
struct TitleCase {
  bool timeUp;
  const char* title;
};
class ResumeTitle : public RacePagesWorld, public ::testing::WithParamInterface<TitleCase> {};

// The flag is set before the page opens, and the title is read with no frame in between, so it
// must be chosen during the opening itself.
TEST_P(ResumeTitle, TitleTellsWhyTheRaceStopped) {
  Build();
  Frames(1);
  LevelFailPage::isTimeUP = GetParam().timeUp;
  hub->ShowResumePage();
  EXPECT_EQ(resume->Tittle->text, GetParam().title);
}

INSTANTIATE_TEST_SUITE_P(Reasons, ResumeTitle,
                         ::testing::Values(TitleCase{true, "TIME UP !"}, TitleCase{false, "REPAIR VEHICLE NOW !"}));

// Time starts frozen, so the value 1 afterwards can only come from waking the pages.
TEST_F(Resume, StartsHiddenAtNormalSpeed) {
  eng::Time::timeScale = 0.f;
  Build();
  EXPECT_FALSE(resumeGo->activeSelf());
  EXPECT_EQ(eng::Time::timeScale, 1.f);
}

// Two clocks are told apart here. Time scale stays 1 and the countdown drains, yet the race timer
// does not move, because the hub counts as paused. The image shows the countdown as a fraction, so
// 75 would be drawn as 0.75.
TEST_F(Resume, OpeningRunsGameTimeButHoldsTheRace) {
  WithAds();
  Build();
  Frames(1);
  hub->ShowResumePage();
  EXPECT_TRUE(Shown(resumeGo));
  EXPECT_EQ(eng::Time::timeScale, 1.f);
  EXPECT_TRUE(hub->isGamePaused);
  EXPECT_TRUE(Logged("----- RunActions pageType=PreLF"));
  const float clock = GameplayUi::GameTimer;
  Seconds(0.5f);
  EXPECT_EQ(GameplayUi::GameTimer, clock);
  EXPECT_LT(resume->fillamount, 100.f);
  EXPECT_FLOAT_EQ(fill->fillAmount(), resume->fillamount / 100.f);
}

// The countdown falls from 100 by 0.5 a tick, about a hundred ticks a second. After 1.9 s some 5
// are left and the pop-up still stands; 2.1 s is past the end. The tick that reaches zero gives up
// without drawing, so the image keeps the value before it, 0.5 / 100 = 0.005.
TEST_F(Resume, LeftAloneTheCountdownGivesUpAfterTwoHundredTicks) {
  Build();
  Frames(1);
  hub->ShowResumePage();
  Seconds(1.9f);
  EXPECT_TRUE(Shown(resumeGo));
  EXPECT_FALSE(hub->IsLevelFail);
  Seconds(0.2f);
  EXPECT_FALSE(resumeGo->activeSelf());
  EXPECT_TRUE(hub->IsLevelFail);
  EXPECT_TRUE(Shown(failGo));
  EXPECT_EQ(eng::Time::timeScale, 1.f);
  EXPECT_FALSE(hub->isGamePaused);
  EXPECT_LE(resume->fillamount, 0.f);
  EXPECT_FALSE(resume->IsInvoking("StartCountDown"));
  EXPECT_FLOAT_EQ(fill->fillAmount(), 0.005f) << "the last tick leaves the image as it was";
}

// A resume granted from outside the pop-up (the reward handler's Resume reward) stops the countdown
// too; left running on the hidden pop-up it would end the resumed race two seconds later.
TEST_F(Resume, AResumeFromTheRewardHandlerStopsTheCountdown) {
  Build();
  Frames(1);
  LevelFailPage::isTimeUP = true;
  GameplayUi::GameTimer = 0.f;
  hub->ShowResumePage();
  Seconds(0.5f);
  resume->ResumeNow();
  EXPECT_FALSE(resume->IsInvoking("StartCountDown"));
  // The countdown had about 1.5 s left, so three seconds would have shown a failure if it were
  // still running.
  Seconds(3.f);
  EXPECT_FALSE(hub->IsLevelFail);
  EXPECT_FALSE(Shown(failGo));
}

// Opening does not refill the countdown. From 60 at 0.5 a tick there are 120 ticks, about 1.2 s,
// so the race is still alive at 1.1 s and lost at 1.3 s.
TEST_F(Resume, ASecondOpeningContinuesFromWhereTheFirstStopped) {
  Build();
  Frames(1);
  resume->fillamount = 60.f;
  hub->ShowResumePage();
  Seconds(1.1f);
  EXPECT_FALSE(hub->IsLevelFail);
  Seconds(0.2f);
  EXPECT_TRUE(hub->IsLevelFail);
}

// With the time-up flag set, the reward goes to the clock and not to the damage. The later wait
// outlasts the two-second countdown, and 60 - 3.5 leaves 56.5 s. The label reads 57 there, so the
// seconds are not simply cut off.
TEST_F(Resume, RewardedVideoAtTimeUpGivesBackAMinute) {
  WithAds();
  WithController();
  Build();
  Frames(1);
  controller->DamageAmount = 35.f;
  GameplayUi::GameTimer = 0.f;
  LevelFailPage::isTimeUP = true;
  hub->ShowResumePage();
  resume->WatchVideo();
  ads->VideoWatchedSuccessfully(true);
  EXPECT_EQ(GameplayUi::GameTimer, 60.f);
  EXPECT_FALSE(LevelFailPage::isTimeUP);
  EXPECT_EQ(controller->DamageAmount, 35.f) << "damage left as it was";
  EXPECT_FALSE(resumeGo->activeSelf());
  EXPECT_FALSE(hub->isGamePaused);
  Seconds(3.5f);
  EXPECT_FALSE(hub->IsLevelFail) << "the countdown was stopped";
  EXPECT_NEAR(GameplayUi::GameTimer, 56.5f, 0.05f) << "the race clock runs again";
  EXPECT_EQ(hub->GameplayTimer->text, "00:57");
}

// The time-up flag is not raised here, so the reward takes the repair path: damage goes from -5 to
// 100 and the bar from empty to full, while the 42 s on the clock stay.
TEST_F(Resume, RewardedVideoRepairsAWreckAndKeepsTheClock) {
  WithAds();
  WithController();
  Build();
  Frames(1);
  GameplayUi::GameTimer = 42.f;
  controller->DamageAmount = -5.f;
  damageBar->SetFillAmount(0.f);
  hub->ShowResumePage();
  resume->WatchVideo();
  ads->VideoWatchedSuccessfully(true);
  EXPECT_EQ(controller->DamageAmount, 100.f);
  EXPECT_EQ(damageBar->fillAmount(), 1.f);
  EXPECT_EQ(GameplayUi::GameTimer, 42.f);
  EXPECT_FALSE(resumeGo->activeSelf());
  EXPECT_FALSE(hub->isGamePaused);
}

// No time passes between opening and refusal, so the failure comes from the video's answer and not
// from the countdown running out.
TEST_F(Resume, RefusedVideoEndsTheRaceAtOnce) {
  WithAds();
  Build();
  Frames(1);
  hub->ShowResumePage();
  resume->WatchVideo();
  ads->VideoWatchedSuccessfully(false);
  EXPECT_TRUE(hub->IsLevelFail);
  EXPECT_TRUE(Shown(failGo));
  EXPECT_FALSE(resumeGo->activeSelf());
}

// The pop-up has to survive the press, and the 2.2 s wait then covers the whole two-second
// countdown, which the press must not have stopped.
TEST_F(Resume, WithoutAnAdManagerTheVideoButtonDoesNothingAndTheCountdownEndsTheRace) {
  Build();
  Frames(1);
  hub->ShowResumePage();
  resume->WatchVideo();
  EXPECT_TRUE(Shown(resumeGo));
  Seconds(2.2f);
  EXPECT_TRUE(hub->IsLevelFail);
}

}  // namespace
}  // namespace racetest
