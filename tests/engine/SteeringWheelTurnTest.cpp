#include <gtest/gtest.h>

#include <cmath>

#include "platform/ui/PointerHold.h"
#include "platform/ui/SteeringWheel.h"
#include "tests/engine/UiFixture.h"

namespace eng::test {
namespace {

// The wheel's picture turns with its angle. The wheel is laid out as the race lays it out: pivot at
// its bottom-left corner, so turning about the pivot would swing it off its place.
class SteeringWheelTurnTest : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    Image* img = Panel("Wheel", 0, 0, 200, 200);
    rt = img->rectTransform();
    rt->pivot = {0, 0};
    rt->localPosition = Vector3(100 - 640, 100 - 360, 0);  // centre (200, 200)
    img->gameObject()->AddComponent<PointerHold>();
    wheel = img->gameObject()->AddComponent<SteeringWheel>();
    knob = Rect("Knob", 0, 0, 20, 20, rt)->rectTransform();
    knob->SetAnchoredPosition({0, 80});  // at the top
    wheel->knob = knob;
    ASSERT_TRUE(Canvas::ScreenCorners(rt, rest));
  }
  // The pointer at a clock angle (degrees clockwise from the top) about the centre.
  static Vector2 At(float clockwise) {
    const float a = (90.f - clockwise) * math::Deg2Rad;
    return Vector2(200.f + 80.f * std::cos(a), 200.f + 80.f * std::sin(a));
  }
  // Holds the wheel at the top and drags it round to `clockwise`, in steps under half a turn.
  void DragTo(float clockwise) {
    PointerFrame(At(0), true);
    const int steps = static_cast<int>(std::ceil(std::fabs(clockwise) / 60.f));
    for (int i = 1; i <= steps; ++i) PointerFrame(At(clockwise * i / steps), true);
  }
  static Vector2 Centre(const RectTransform* r) {
    Vector2 mn, mx;
    EXPECT_TRUE(Canvas::ScreenRect(r, mn, mx));
    return (mn + mx) * 0.5f;
  }
  // How far the picture is turned on screen, degrees clockwise, from its bottom edge.
  float ShownTurn() const {
    Vector2 q[4];
    EXPECT_TRUE(Canvas::ScreenCorners(rt, q));
    const Vector2 e = q[1] - q[0];
    return -std::atan2(e.y, e.x) * math::Rad2Deg;
  }

  RectTransform* rt = nullptr;
  RectTransform* knob = nullptr;
  SteeringWheel* wheel = nullptr;
  Vector2 rest[4];
};

TEST_F(SteeringWheelTurnTest, PictureTurnsAboutItsCentreWithTheAngle) {
  // Each angle as a screen turn in (-180, 180]; the last one is past the wheel's limit.
  struct Case {
    float drag, angle, shown;
  };
  for (Case c : {Case{90, 90, 90}, Case{-45, -45, -45}, Case{200, 200, -160}, Case{330, 270, -90}}) {
    DragTo(c.drag);
    ASSERT_NEAR(wheel->angle(), c.angle, 0.01f) << c.drag;
    EXPECT_NEAR(ShownTurn(), c.shown, 0.01f) << c.drag;
    const Vector2 centre = Centre(rt);
    EXPECT_NEAR(centre.x, 200.f, 1e-3f) << c.drag;
    EXPECT_NEAR(centre.y, 200.f, 1e-3f) << c.drag;
    // The knob rides with the picture: clockwise round the centre from the top.
    const Vector2 k = Centre(knob);
    EXPECT_NEAR(k.x, 200.f + 80.f * std::sin(c.angle * math::Deg2Rad), 1e-2f) << c.drag;
    EXPECT_NEAR(k.y, 200.f + 80.f * std::cos(c.angle * math::Deg2Rad), 1e-2f) << c.drag;
    PointerFrame(At(c.drag), false);
    Seconds(1.f);
  }
}

TEST_F(SteeringWheelTurnTest, SpringsBackUpright) {
  DragTo(120);
  ASSERT_NEAR(ShownTurn(), 120.f, 0.01f);
  PointerFrame(At(120), false);
  EXPECT_NEAR(ShownTurn(), 120.f - 540.f / 60.f, 0.01f);  // easing back, not snapped
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(wheel->angle(), 0.f);
  // Back exactly where it was: the upright picture draws to the same pixels as before the turn.
  Vector2 q[4];
  ASSERT_TRUE(Canvas::ScreenCorners(rt, q));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(q[i], rest[i]) << i;
  EXPECT_EQ(knob->anchoredPosition(), Vector2(0, 80));
}

TEST_F(SteeringWheelTurnTest, HiddenMidTurnComesBackUpright) {
  DragTo(90);
  ASSERT_NEAR(ShownTurn(), 90.f, 0.01f);
  rt->gameObject()->SetActive(false);
  rt->gameObject()->SetActive(true);
  EXPECT_NEAR(ShownTurn(), 0.f, 1e-3f);
  EXPECT_NEAR(Centre(rt).x, 200.f, 1e-3f);
}

TEST_F(SteeringWheelTurnTest, MovesByOthersAreKeptWhileTurning) {
  DragTo(90);
  // Something else slides the wheel (a tween, a layout) while it is turned.
  rt->localPosition += Vector3(30, 0, 0);
  PointerFrame(At(180), true);
  PointerFrame(At(180), false);
  Seconds(1.f);
  Vector2 q[4];
  ASSERT_TRUE(Canvas::ScreenCorners(rt, q));
  EXPECT_NEAR(q[0].x, rest[0].x + 30.f, 1e-3f);
  EXPECT_NEAR(q[0].y, rest[0].y, 1e-3f);
}

TEST_F(SteeringWheelTurnTest, KnobOutsideTheWheelIsMovedRoundItsRest) {
  // A mark that the wheel's turn does not carry is moved round instead.
  RectTransform* mark = Rect("Mark", 600, 300, 20, 20)->rectTransform();
  const Vector2 from = mark->anchoredPosition();
  wheel->knob = mark;
  DragTo(90);
  const float r = glm::length(from), a = std::atan2(from.y, from.x) - 90.f * math::Deg2Rad;
  EXPECT_NEAR(mark->anchoredPosition().x, r * std::cos(a), 1e-2f);
  EXPECT_NEAR(mark->anchoredPosition().y, r * std::sin(a), 1e-2f);
  EXPECT_NEAR(ShownTurn(), 90.f, 0.01f) << "the wheel turns as well";
}

}  // namespace
}  // namespace eng::test
