#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/ui/PointerHold.h"
#include "platform/ui/SteeringWheel.h"
#include "tests/engine/UiFixture.h"

namespace eng::test {
namespace {

class UiHoldTest : public UiWorld {
 protected:
  PointerHold* Hold(const std::string& name, float x, float y, float w, float h) {
    Image* img = Panel(name, x, y, w, h);
    return img->gameObject()->AddComponent<PointerHold>();
  }
};

TEST_F(UiHoldTest, MouseHoldsWhileDownAndLetsGoOnRelease) {
  PointerHold* h = Hold("Pad", 100, 100, 200, 200);
  PointerFrame({150, 150}, true);
  EXPECT_TRUE(h->isPressed());
  // Sliding off keeps it: the pointer that went down on it holds it.
  PointerFrame({900, 600}, true);
  EXPECT_TRUE(h->isPressed());
  EXPECT_EQ(h->position(), Vector2(900, 600));
  PointerFrame({900, 600}, false);
  EXPECT_FALSE(h->isPressed());
  // Going down elsewhere and sliding on does not take it.
  PointerFrame({900, 600}, true);
  PointerFrame({150, 150}, true);
  EXPECT_FALSE(h->isPressed());
}

TEST_F(UiHoldTest, CoveredWidgetIsNotPressed) {
  PointerHold* h = Hold("Pad", 100, 100, 200, 200);
  Panel("Cover", 0, 0, 400, 400);  // drawn later, on top
  PointerFrame({150, 150}, true);
  EXPECT_FALSE(h->isPressed());
}

TEST_F(UiHoldTest, PressOnChildGraphicHoldsParent) {
  PointerHold* h = Hold("Pad", 100, 100, 200, 200);
  Panel("Label", 0, 0, 50, 50, h->transform());
  PointerFrame({200, 200}, true);  // the label sits at the pad's centre
  EXPECT_TRUE(h->isPressed());
}

TEST_F(UiHoldTest, EachFingerHoldsTheWidgetItTouched) {
  PointerHold* a = Hold("A", 0, 0, 200, 200);
  PointerHold* b = Hold("B", 1000, 0, 200, 200);
  TouchFrame({Finger(3, {100, 100}, TouchPhase::Began)});
  EXPECT_TRUE(a->isPressed());
  EXPECT_FALSE(b->isPressed());
  TouchFrame({Finger(3, {100, 100}, TouchPhase::Stationary), Finger(5, {1100, 100}, TouchPhase::Began)});
  EXPECT_TRUE(a->isPressed());
  EXPECT_TRUE(b->isPressed());
  EXPECT_EQ(b->position(), Vector2(1100, 100));
  TouchFrame({Finger(3, {100, 100}, TouchPhase::Ended), Finger(5, {1100, 100}, TouchPhase::Stationary)});
  EXPECT_FALSE(a->isPressed());
  EXPECT_TRUE(b->isPressed());
  // A finger the feed drops without an end lets go too.
  TouchFrame({});
  EXPECT_FALSE(b->isPressed());
}

TEST_F(UiHoldTest, HiddenWidgetLetsGoAndIgnoresThePointer) {
  PointerHold* h = Hold("Pad", 100, 100, 200, 200);
  PointerFrame({150, 150}, true);
  ASSERT_TRUE(h->isPressed());
  h->gameObject()->SetActive(false);
  EXPECT_FALSE(h->isPressed());
  h->gameObject()->SetActive(true);
  Frames(1);
  EXPECT_FALSE(h->isPressed());  // still the same press, not a new one
}

class SteeringWheelTest : public UiHoldTest {
 protected:
  void SetUp() override {
    UiHoldTest::SetUp();
    hold = Hold("Wheel", 100, 100, 200, 200);  // centre (200, 200)
    wheel = hold->gameObject()->AddComponent<SteeringWheel>();
    GameObject* k = Rect("Knob", 0, 0, 20, 20, hold->transform());
    k->rectTransform()->SetAnchoredPosition({0, 80});
    wheel->knob = k->rectTransform();
  }
  // The pointer at a clock angle (degrees clockwise from the top) about the centre.
  static Vector2 At(float clockwise) {
    const float a = (90.f - clockwise) * math::Deg2Rad;
    return Vector2(200.f + 80.f * std::cos(a), 200.f + 80.f * std::sin(a));
  }
  PointerHold* hold = nullptr;
  SteeringWheel* wheel = nullptr;
};

TEST_F(SteeringWheelTest, TurnsWithTheDraggedPointerAndClamps) {
  PointerFrame(At(0), true);
  EXPECT_TRUE(wheel->isHeld());
  EXPECT_FLOAT_EQ(wheel->angle(), 0.f);  // pressing alone turns nothing
  // Round the top and on, in steps under half a turn so the direction is unambiguous.
  for (float a : {60.f, 120.f, 180.f, 240.f}) PointerFrame(At(a), true);
  EXPECT_NEAR(wheel->angle(), 240.f, 0.01f);
  // The knob rides on the turned wheel, so its own place on the wheel stays where it rests.
  EXPECT_EQ(wheel->knob->anchoredPosition(), Vector2(0, 80));
  for (float a : {300.f, 360.f}) PointerFrame(At(a), true);
  EXPECT_FLOAT_EQ(wheel->angle(), 270.f);
  // Back the other way from the clamp.
  PointerFrame(At(300.f), true);
  EXPECT_NEAR(wheel->angle(), 210.f, 0.01f);
  for (float a : {240.f, 180.f, 120.f, 60.f, 0.f, -60.f}) PointerFrame(At(a), true);
  EXPECT_NEAR(wheel->angle(), -150.f, 0.01f);
}

TEST_F(SteeringWheelTest, SpringsBackOnceLetGo) {
  PointerFrame(At(0), true);
  for (float a : {60.f, 90.f}) PointerFrame(At(a), true);
  ASSERT_NEAR(wheel->angle(), 90.f, 0.01f);
  PointerFrame(At(90), false);
  EXPECT_FALSE(wheel->isHeld());
  EXPECT_NEAR(wheel->angle(), 90.f - 540.f / 60.f, 0.01f);
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(wheel->angle(), 0.f);
  EXPECT_NEAR(wheel->knob->anchoredPosition().x, 0.f, 1e-4f);
  EXPECT_NEAR(wheel->knob->anchoredPosition().y, 80.f, 1e-4f);
}

}  // namespace
}  // namespace eng::test
