/*
 * Checks easing curves as plain functions on 0 to 1, then tweens running on objects in a test
 * world. A test launches a tween with named arguments, advances the world and reads the transform,
 * the number of tweens left on the object or the log. Much of it concerns which value a tween ends
 * at when another of its kind is already there, and what holds or stops one. Checks in mid-run
 * leave room for a frame or so, and end values are read some time after the tween is due to
 * finish.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/Easing.h"
#include "platform/ui/Tween.h"
#include "tests/support/TestWorld.h"

namespace eng::test {

// Receives "oncomplete" calls by name.
class TweenProbe : public Component {
 public:
  // The string is the name that "oncomplete" has to give.
  static void Describe(TypeInfo<TweenProbe>& t) { t.method("Done", &TweenProbe::Done); }
  void Done() { ++done; }
  // A count and not a flag, so that a second call would show.
  int done = 0;
};
// The test's own types, registered by its fixture once the runtime is up.
static void RegisterTestTypes() {
  eng::TypeRegistry::Register<TweenProbe>("TweenProbe");
}

namespace {

class Tweens : public TestWorld {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
};

TEST(Easing, CurvesStartAtZeroAndEndAtOne) {
  // The sine curves cover a quarter wave, so their middle is at an angle of pi/4: about 0.293
  // easing in and 0.707 easing out. The symmetric curves pass through 0.5.
  struct Case {
    const char* name;
    float mid;  // value at 0.5
  } cases[] = {
      {"linear", 0.5f},
      {"easeInSine", 1.f - std::cos(0.25f * 3.14159265f)},
      {"easeOutSine", std::sin(0.25f * 3.14159265f)},
      {"easeInOutSine", 0.5f},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EaseType e;
    ASSERT_TRUE(EaseFromName(c.name, e));
    EXPECT_FLOAT_EQ(Ease(e, 0.f), 0.f);
    EXPECT_FLOAT_EQ(Ease(e, 1.f), 1.f);
    EXPECT_NEAR(Ease(e, 0.5f), c.mid, 1e-5f);
  }
  EaseType e;
  EXPECT_FALSE(EaseFromName("wobbly", e));
  // A bounce lands first at 4/11 and stays within the range.
  ASSERT_TRUE(EaseFromName("easeOutBounce", e));
  EXPECT_NEAR(Ease(e, 4.f / 11.f), 1.f, 1e-4f);
  for (int i = 0; i <= 100; ++i) EXPECT_LE(Ease(e, i / 100.f), 1.f + 1e-6f);
}

TEST(Easing, SpringAndBackOvershootThenSettle) {
  for (EaseType e : {EaseType::Spring, EaseType::EaseOutBack}) {
    // The highest of 101 samples has to pass the target by more than 5 %, while the curve still
    // ends on exactly 1.
    float peak = 0.f;
    for (int i = 0; i <= 100; ++i) peak = std::max(peak, Ease(e, i / 100.f));
    EXPECT_GT(peak, 1.05f);
    EXPECT_FLOAT_EQ(Ease(e, 1.f), 1.f);
  }
}

TEST_F(Tweens, MoveFromJumpsAtOnceHoldsThroughTheDelayAndReturns) {
  GameObject* pop = Make("PopUp");
  pop->transform()->localPosition = {5, 0, 7};
  // Only y is given, so x and z keep 5 and 7. The jump to 1000 happens inside this call and not
  // when the delay ends, so no frame shows the object at its resting place first.
  Tween::MoveFrom(pop, {{"y", 1000}, {"time", 0.4}, {"delay", 0.5}, {"islocal", true}, {"easetype", "linear"}});
  EXPECT_EQ(pop->transform()->localPosition, Vector3(5, 1000, 7));  // before any frame
  Seconds(0.45f);
  EXPECT_FLOAT_EQ(pop->transform()->localPosition.y, 1000.f);
  Seconds(0.25f);  // 0.2 s into the 0.4 s run
  // At 0.7 s the linear run from 1000 to 0 is half done, which gives 500. The tolerance is the
  // distance covered in one frame.
  EXPECT_NEAR(pop->transform()->localPosition.y, 500.f, 1000.f * kStep / 0.4f);
  // This reaches 1.0 s, past the end at 0.9 s. The comparison is exact: the tween has to finish on
  // the resting value itself.
  Seconds(0.3f);
  EXPECT_EQ(pop->transform()->localPosition, Vector3(5, 0, 7));
  EXPECT_EQ(Tween::Count(pop), 0);
}

TEST_F(Tweens, WorldMoveFollowsTheWorldPositionUnderAMovedParent) {
  GameObject* parent = Make("Parent");
  parent->transform()->localPosition = {100, 0, 0};
  GameObject* child = Make("Child", parent->transform());
  // Without "islocal" the x is a world position. The child starts at world x 100, so reaching 0
  // takes a local x of -100.
  Tween::MoveTo(child, {{"x", 0}, {"time", 0.2f}});
  Seconds(0.3f);
  EXPECT_NEAR(child->transform()->position().x, 0.f, 1e-4f);
  EXPECT_NEAR(child->transform()->localPosition.x, -100.f, 1e-4f);
}

TEST_F(Tweens, ScaleFromGrowsBackFromZeroOnlyOnTheGivenAxes) {
  GameObject* btn = Make("CloseBtn");
  btn->transform()->localScale = {1, 1, 1};
  Tween::ScaleFrom(btn, {{"x", 0}, {"y", 0}, {"time", 0.5f}, {"delay", 2.5f}, {"easetype", "spring"}});
  EXPECT_EQ(btn->transform()->localScale, Vector3(0, 0, 1));
  Seconds(2.4f);
  EXPECT_EQ(btn->transform()->localScale, Vector3(0, 0, 1));
  // 3.1 s in all, past the end at 3.0 s. The spring overshoots on its way but has to finish on
  // exactly 1.
  Seconds(0.7f);
  EXPECT_EQ(btn->transform()->localScale, Vector3(1, 1, 1));
}

// A "from" tween launched over an older tween of its kind still ends where the object rests, not at
// the value the older one left behind.
struct RestCase {
  const char* name;
  bool hideBetween;   // the object is hidden before the older tween starts, and shown again
  bool olderIsTo;     // the older tween is a "to" tween towards 2, else a "from" tween back to 1
  float firstFor;     // seconds the older tween runs before the new one
  // The x and y scale expected at the end: 2 where the older tween was heading for 2, else the
  // original 1.
  float restX;
};
class TweenRest : public TestWorld, public ::testing::WithParamInterface<RestCase> {
 protected:
  void RegisterTypes() override { RegisterTestTypes(); }
};

TEST_P(TweenRest, AFromTweenOverACutShortOneEndsAtTheRestingValue) {
  const RestCase& c = GetParam();
  GameObject* btn = Make("CloseBtn");
  btn->transform()->localScale = {1, 1, 1};
  if (c.olderIsTo)
    Tween::ScaleTo(btn, {{"x", 2}, {"y", 2}, {"time", 0.5f}, {"delay", 0.2f}, {"easetype", "linear"}});
  else
    Tween::ScaleFrom(btn, {{"x", 0}, {"y", 0}, {"time", 0.5f}, {"delay", 0.5f}, {"easetype", "spring"}});
  // After 0.7 s the older "from" tween is 0.2 s into its growth, and after 0.2 s it still waits at
  // scale 0. Taking the current scale as the resting one would end the new tween partly grown or
  // at 0. A "to" tween cut at 0.4 s stands at about 1.4, yet 2 is expected.
  Seconds(c.firstFor);
  if (c.hideBetween) {
    btn->SetActive(false);
    Seconds(0.3f);
    btn->SetActive(true);
  }
  Tween::ScaleFrom(btn, {{"x", 0}, {"y", 0}, {"time", 0.5f}, {"delay", 0.5f}, {"easetype", "spring"}});
  // A "from" tween replaces the older one at its launch, although it has a delay of its own. A
  // "to" tween with a delay lets the older one run until the delay is over, as
  // ANewerScaleTweenTakesOverWhenItStarts shows.
  EXPECT_EQ(Tween::Count(btn), 1);
  Seconds(1.2f);
  EXPECT_FLOAT_EQ(btn->transform()->localScale.x, c.restX);
  EXPECT_FLOAT_EQ(btn->transform()->localScale.y, c.restX);
  EXPECT_FLOAT_EQ(btn->transform()->localScale.z, 1.f);
}

// The last argument makes each case's name part of its test's name, so the names may hold only
// characters that gtest accepts there.
INSTANTIATE_TEST_SUITE_P(Cases, TweenRest,
                         ::testing::Values(RestCase{"HiddenDuringTheDelay", true, false, 0.2f, 1.f},
                                           RestCase{"HalfwayThroughTheGrowth", false, false, 0.7f, 1.f},
                                           RestCase{"OverAWaitingTo", false, true, 0.1f, 2.f},
                                           RestCase{"OverARunningTo", false, true, 0.4f, 2.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Tweens, ANewerScaleTweenTakesOverWhenItStarts) {
  GameObject* pic = Make("Avatar");
  Tween::ScaleTo(pic, {{"x", 2}, {"y", 2}, {"time", 0.5f}, {"easetype", "linear"}});
  Tween::ScaleTo(pic, {{"x", 1.5f}, {"y", 1.5f}, {"time", 0.3f}, {"delay", 0.25f}, {"easetype", "linear"}});
  Seconds(0.2f);
  // The linear run from 1 to 2 is at about 1.4 after 0.2 s of its 0.5 s.
  EXPECT_GT(pic->transform()->localScale.x, 1.3f);  // the first one runs meanwhile
  EXPECT_EQ(Tween::Count(pic), 2);
  // At 0.3 s the second tween's delay of 0.25 s is over.
  Seconds(0.1f);
  EXPECT_EQ(Tween::Count(pic), 1);  // the second started and stopped the first
  Seconds(0.4f);  // past the first one's own end as well
  EXPECT_FLOAT_EQ(pic->transform()->localScale.x, 1.5f);
  EXPECT_FLOAT_EQ(pic->transform()->localScale.z, 1.f);
}

TEST_F(Tweens, TweensOfDifferentKindsRunTogether) {
  GameObject* go = Make("Both");
  Tween::MoveTo(go, {{"x", 10}, {"time", 0.2f}});
  Tween::ScaleTo(go, {{"x", 3}, {"time", 0.2f}});
  Seconds(0.3f);
  EXPECT_NEAR(go->transform()->position().x, 10.f, 1e-4f);
  EXPECT_FLOAT_EQ(go->transform()->localScale.x, 3.f);
}

TEST_F(Tweens, FrozenTimeHoldsTweensUnlessTheyIgnoreTheTimeScale) {
  GameObject* a = Make("A");
  GameObject* b = Make("B");
  Time::timeScale = 0.f;
  Tween::MoveTo(a, {{"x", 10}, {"time", 0.5f}});
  Tween::MoveTo(b, {{"x", 10}, {"time", 0.5f}, {"ignoretimescale", true}});
  Seconds(1.f);
  EXPECT_FLOAT_EQ(a->transform()->position().x, 0.f);
  EXPECT_FLOAT_EQ(b->transform()->position().x, 10.f);
  // The frozen second used up none of the first tween's time, so it still needs its full 0.5 s
  // from here.
  Time::timeScale = 1.f;
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(a->transform()->position().x, 10.f);
}

TEST_F(Tweens, StopLeavesTheObjectWhereItIs) {
  GameObject* go = Make("Go");
  Tween::MoveTo(go, {{"x", 10}, {"time", 1.f}, {"easetype", "linear"}});
  // This one is still waiting when Stop is called, so the test covers tweens that have not begun
  // as well as running ones.
  Tween::ScaleTo(go, {{"x", 2}, {"time", 1.f}, {"delay", 5.f}});
  Seconds(0.5f);
  float x = go->transform()->position().x;
  EXPECT_GT(x, 3.f);
  Tween::Stop(go);
  EXPECT_EQ(Tween::Count(go), 0);
  // Long enough for the waiting tween to have started at 5 s and ended at 6 s if it had survived.
  Seconds(6.f);
  EXPECT_FLOAT_EQ(go->transform()->position().x, x);
  EXPECT_FLOAT_EQ(go->transform()->localScale.x, 1.f);
}

TEST_F(Tweens, OnCompleteCallsTheNamedMethodOnceOnTheTarget) {
  GameObject* go = Make("Go");
  auto* own = go->AddComponent<TweenProbe>();
  GameObject* other = Make("Other");
  auto* target = other->AddComponent<TweenProbe>();
  // With no "oncompletetarget" the call goes to the tweened object's own component.
  Tween::MoveTo(go, {{"x", 1}, {"time", 0.1f}, {"oncomplete", "Done"}});
  Tween::ScaleTo(go, {{"x", 2}, {"time", 0.1f}, {"oncomplete", "Done"}, {"oncompletetarget", other}});
  Seconds(0.05f);
  EXPECT_EQ(own->done, 0);
  // Far past the 0.1 s run, so a call repeated on later frames would be counted.
  Seconds(0.5f);
  EXPECT_EQ(own->done, 1);
  EXPECT_EQ(target->done, 1);

  Tween::MoveTo(go, {{"x", 2}, {"time", 0.1f}, {"oncomplete", "Missing"}});
  Seconds(0.2f);
  EXPECT_TRUE(Logged("Missing"));
}

TEST_F(Tweens, TweensEndWithTheirObject) {
  GameObject* go = Make("Go");
  GameObject* other = Make("Other");
  auto* target = other->AddComponent<TweenProbe>();
  Tween::MoveTo(go, {{"x", 1}, {"time", 0.5f}, {"oncomplete", "Done"}, {"oncompletetarget", other}});
  // Two frames let the tween get under way, well short of its 0.5 s. The callback's target
  // outlives the tweened object, so a call made in spite of the destruction would be counted.
  Frames(2);
  Destroy(go);
  Seconds(1.f);
  EXPECT_EQ(target->done, 0);
}

TEST_F(Tweens, TweensOfAnInactiveObjectWait) {
  GameObject* go = Make("Go");
  Tween::MoveTo(go, {{"x", 10}, {"time", 0.5f}});
  go->SetActive(false);
  // Twice the tween's length: one that ran on while hidden would have reached 10.
  Seconds(1.f);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 0.f);
  go->SetActive(true);
  Seconds(0.6f);
  EXPECT_FLOAT_EQ(go->transform()->position().x, 10.f);
}

TEST_F(Tweens, BadArgumentsAreReportedAndStartNothing) {
  GameObject* go = Make("Go");
  // The rows are a word where a number is needed, an unknown curve, a bool as a coordinate, an
  // argument that is not accepted and a negative delay. The log has to name the culprit.
  struct Case {
    Tween::Args args;
    const char* logged;
  } cases[] = {
      {{{"time", "long"}}, "\"time\""},
      {{{"easetype", "wobbly"}}, "wobbly"},
      {{{"x", true}}, "\"x\""},
      {{{"speed", 3}}, "\"speed\""},
      {{{"delay", -1}}, "\"delay\""},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.logged);
    Tween::MoveTo(go, c.args);
    EXPECT_EQ(Tween::Count(go), 0);
    EXPECT_TRUE(Logged(c.logged));
  }
  // A null object is reported in the log and the call returns.
  Tween::MoveTo(nullptr, {{"x", 1}});
  EXPECT_TRUE(Logged("no object"));
}

}  // namespace
}  // namespace eng::test
