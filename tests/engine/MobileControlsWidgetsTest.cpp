/*
 * Presses on-screen pedals, steering buttons and a steering wheel with simulated pointers and
 * fingers, and checks the driving values that come out. The fixture builds the widgets and hands
 * them to one MobileControls, which the tests then read for throttle, brake, boost and steer.
 * Input goes in at a widget's place on the screen, so layout and hit testing take part as well as
 * the controls. A change of control type shows in the widgets only after a frame has run, which is
 * why the tests step one before they look or press.
 */
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/SteeringWheel.h"
#include "platform/vehicle/MobileControls.h"
#include "tests/engine/UiFixture.h"

namespace eng::test {
namespace {

// The race's layout in miniature: pedals right, steering left, one canvas pixel per screen pixel.
class MobileControlsWidgetsTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    mc = Make("Controls")->AddComponent<MobileControls>();
    // The boxes are 120 pixels wide and high and do not overlap: brake ends at x 1070 where gas
    // starts at 1100, and boost starts above gas. A press at one centre can therefore hit one
    // widget only.
    mc->gasPedal = Widget("Gas", 1100, 40);
    mc->brakePedal = Widget("Brake", 950, 40);
    mc->boostButton = Widget("Boost", 1100, 300);
    mc->leftButton = Widget("Left", 40, 40);
    mc->rightButton = Widget("Right", 200, 40);
    PointerHold* w = Hold("Wheel", 40, 300, 200, 200);
    // The wheel goes on the same object as its PointerHold, so hiding that object takes both away
    // together.
    mc->steeringWheel = w->gameObject()->AddComponent<SteeringWheel>();
  }
  // x and y are the low corner of the box: the wheel at (40, 300) with a size of 200 has its
  // centre at (140, 400).
  PointerHold* Hold(const std::string& name, float x, float y, float w, float h) {
    return Panel(name, x, y, w, h)->gameObject()->AddComponent<PointerHold>();
  }
  PointerHold* Widget(const std::string& name, float x, float y) { return Hold(name, x, y, 120, 120); }
  static Vector2 Centre(const Ptr<PointerHold>& h) {
    Vector2 lo, hi;
    // Asks the canvas for the rectangle as laid out instead of adding up the numbers from SetUp,
    // so presses follow the real layout.
    Canvas::ScreenRect(h->gameObject()->rectTransform(), lo, hi);
    return (lo + hi) * 0.5f;
  }
  MobileControls* mc = nullptr;
};

TEST_F(MobileControlsWidgetsTest, HoldingEachPedalDrivesItsValueUntilReleased) {
  struct Case {
    const char* name;
    // A pointer to the member rather than to the widget, because the table is built apart from any
    // one MobileControls; the loop joins the two.
    Ptr<PointerHold> MobileControls::*widget;
    float (*value)(const MobileControls&);
  };
  const Case cases[] = {
      {"gas", &MobileControls::gasPedal, [](const MobileControls& m) { return m.throttle(); }},
      {"brake", &MobileControls::brakePedal, [](const MobileControls& m) { return m.brake(); }},
      {"boost", &MobileControls::boostButton, [](const MobileControls& m) { return m.boost() ? 1.f : 0.f; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Vector2 at = Centre(mc->*c.widget);
    PointerFrame(at, true);
    EXPECT_EQ(c.value(*mc), 1.f);
    EXPECT_EQ(mc->throttle() + mc->brake() + (mc->boost() ? 1.f : 0.f), 1.f);  // that one only
    // No new pointer event is given in these frames; the value has to last for as long as the
    // pointer stays down.
    Frames(30);
    EXPECT_EQ(c.value(*mc), 1.f);
    PointerFrame(at, false);
    // The release counts in the very frame it happens, with no easing out.
    EXPECT_EQ(c.value(*mc), 0.f);
  }
}

TEST_F(MobileControlsWidgetsTest, GasAndSteerWithTwoFingersAtOnce) {
  mc->SetControlType(0);
  // Lets the steering buttons of type 0 appear before their places are read and pressed.
  Frames(1);
  const Vector2 gas = Centre(mc->gasPedal), right = Centre(mc->rightButton);
  TouchFrame({Finger(0, gas, TouchPhase::Began)});
  TouchFrame({Finger(0, gas, TouchPhase::Stationary), Finger(1, right, TouchPhase::Began)});
  // Each frame lists both fingers again, resting ones included. Steering is read only after these
  // thirty frames, so the test allows it time to reach full lock.
  for (int i = 0; i < 30; ++i) TouchFrame({Finger(0, gas, TouchPhase::Stationary), Finger(1, right, TouchPhase::Stationary)});
  EXPECT_EQ(mc->throttle(), 1.f);
  EXPECT_EQ(mc->steer(), 1.f);
  // Lifting the steering finger leaves the gas held.
  TouchFrame({Finger(0, gas, TouchPhase::Stationary), Finger(1, right, TouchPhase::Ended)});
  for (int i = 0; i < 30; ++i) TouchFrame({Finger(0, gas, TouchPhase::Stationary)});
  EXPECT_EQ(mc->throttle(), 1.f);
  EXPECT_EQ(mc->steer(), 0.f);
  TouchFrame({Finger(0, gas, TouchPhase::Ended)});
  EXPECT_EQ(mc->throttle(), 0.f);
}

TEST_F(MobileControlsWidgetsTest, ControlTypeShowsItsSteeringWidgets) {
  struct Case {
    int type;
    bool buttons, wheel;
  };
  // Type 0 comes first and last, so the buttons are also checked coming back after being hidden.
  // Type 1 shows neither kind of steering widget.
  for (const Case& c : {Case{0, true, false}, Case{2, false, true}, Case{1, false, false}, Case{0, true, false}}) {
    SCOPED_TRACE(c.type);
    mc->SetControlType(c.type);
    Frames(1);
    EXPECT_EQ(mc->leftButton->gameObject()->activeSelf(), c.buttons);
    EXPECT_EQ(mc->rightButton->gameObject()->activeSelf(), c.buttons);
    EXPECT_EQ(mc->steeringWheel->gameObject()->activeSelf(), c.wheel);
    EXPECT_TRUE(mc->gasPedal->gameObject()->activeSelf());
  }
  // The game's hub writes the flags directly; the widgets follow as well.
  mc->useSteeringWheel = true;
  // The last type set was 0, so the buttons were showing; the flag alone, with no call to
  // SetControlType, must swap them for the wheel within a frame.
  Frames(1);
  EXPECT_FALSE(mc->leftButton->gameObject()->activeSelf());
  EXPECT_TRUE(mc->steeringWheel->gameObject()->activeSelf());
}

TEST_F(MobileControlsWidgetsTest, WheelAngleMapsToSteerAndSpringsBack) {
  mc->SetControlType(2);
  mc->steeringWheelMaxAngle = 180.f;
  Frames(1);
  // Wheel centre (140, 400); the pointer goes from the top a quarter turn to the right.
  const Vector2 c(140, 400);
  PointerFrame(c + Vector2(0, 60), true);
  // Halfway at 45 degrees: 60 * cos 45 = 42.426 on both axes keeps the pointer 60 from the centre,
  // so the quarter turn is made in two equal steps.
  PointerFrame(c + Vector2(42.426f, 42.426f), true);
  PointerFrame(c + Vector2(60, 0), true);
  Frames(1);
  EXPECT_NEAR(mc->steeringWheelAngle(), 90.f, 0.05f);
  // 90 of at most 180 degrees is half lock.
  EXPECT_NEAR(mc->steer(), 0.5f, 1e-3f);
  EXPECT_EQ(mc->steeringWheel->maxAngle, 180.f);  // the controls' settings rule the wheel
  PointerFrame(c + Vector2(60, 0), false);
  // Half a second is enough for the wheel to spring back, and it must end at exactly zero rather
  // than close to it.
  Seconds(0.5f);
  EXPECT_EQ(mc->steer(), 0.f);
  EXPECT_EQ(mc->steeringWheel->angle(), 0.f);
}

TEST_F(MobileControlsWidgetsTest, HiddenSteeringButtonsDoNotSteer) {
  mc->SetControlType(2);
  Frames(1);
  // The hidden button still has a rectangle, so the press lands on its place at (260, 100), which
  // is also clear of the wheel.
  PointerFrame(Centre(mc->rightButton), true);
  Frames(30);
  EXPECT_EQ(mc->steer(), 0.f);
}

}  // namespace
}  // namespace eng::test
