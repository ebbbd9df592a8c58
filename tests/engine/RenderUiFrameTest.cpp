#include <gtest/gtest.h>

#include "platform/render/UiFrame.h"
#include "tests/engine/UiFixture.h"

namespace eng::test {
namespace {

void ExpectNear(Vector2 got, Vector2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// Corners on screen and the frame a turned rectangle is drawn in.
class RenderUiFrameTest : public UiWorld {
 protected:
  // Screen corners (bottom-left, bottom-right, top-right, top-left) of rt.
  static void ExpectCorners(const RectTransform* rt, const Vector2 (&want)[4]) {
    Vector2 q[4];
    ASSERT_TRUE(Canvas::ScreenCorners(rt, q));
    const char* names[4] = {"bottom-left", "bottom-right", "top-right", "top-left"};
    for (int i = 0; i < 4; ++i) ExpectNear(q[i], want[i], names[i]);
    // The frame carries the upright box onto the same corners.
    UiFrame f;
    Vector2 box;
    ASSERT_TRUE(UiFrame::FromCorners(q, f, box));
    const Vector2 size(glm::length(want[1] - want[0]), glm::length(want[3] - want[0]));
    ExpectNear(box, size, "box size");
    const Vector2 inBox[4] = {{0, 0}, {size.x, 0}, size, {0, size.y}};
    for (int i = 0; i < 4; ++i) ExpectNear(f.Map(inBox[i]), want[i], names[i]);
  }
};

TEST_F(RenderUiFrameTest, QuarterTurnAboutACentredPivot) {
  // 200 x 100 centred on (400, 300), turned a quarter anticlockwise.
  RectTransform* rt = Rect("R", 300, 250, 200, 100)->rectTransform();
  rt->localRotation = math::Euler(0, 0, 90);
  ExpectCorners(rt, {{450, 200}, {450, 400}, {350, 400}, {350, 200}});
}

TEST_F(RenderUiFrameTest, QuarterTurnAboutACornerPivot) {
  // The pivot at the bottom-left corner, which stays put at (400, 300).
  RectTransform* rt = Rect("R", 0, 0, 200, 100)->rectTransform();
  rt->pivot = {0, 0};
  rt->localPosition = Vector3(400 - 640, 300 - 360, 0);
  rt->localRotation = math::Euler(0, 0, 90);
  ExpectCorners(rt, {{400, 300}, {400, 500}, {300, 500}, {300, 300}});
}

TEST_F(RenderUiFrameTest, NestedTurnsCompose) {
  // A parent at the screen centre turned 30°, its child 100 to its right turned 60° more: the child is
  // a quarter turn from upright, its centre swung 30° round the parent's.
  RectTransform* parent = Rect("P", 540, 260, 200, 200)->rectTransform();
  parent->localRotation = math::Euler(0, 0, 30);
  RectTransform* child = Rect("C", 0, 0, 40, 20, parent)->rectTransform();
  child->SetAnchoredPosition({100, 0});
  child->localRotation = math::Euler(0, 0, 60);
  const Vector2 c = Vector2(640, 360) + 100.f * Vector2(std::cos(30 * math::Deg2Rad), std::sin(30 * math::Deg2Rad));
  ExpectCorners(child, {c + Vector2(10, -20), c + Vector2(10, 20), c + Vector2(-10, 20), c + Vector2(-10, -20)});

  // Turned back by the parent's own amount, the child is upright again.
  child->localRotation = math::Euler(0, 0, -30);
  Vector2 q[4];
  ASSERT_TRUE(Canvas::ScreenCorners(child, q));
  ExpectNear(q[0], c - Vector2(20, 10), "bottom-left");
  ExpectNear(q[2], c + Vector2(20, 10), "top-right");
}

TEST_F(RenderUiFrameTest, ScaledCanvasScalesTheCorners) {
  canvas->referenceResolution = {640, 360};  // two screen pixels to a canvas unit
  RectTransform* rt = Rect("R", 0, 0, 100, 50)->rectTransform();
  rt->localPosition = Vector3(0, 0, 0);  // canvas centre
  rt->localRotation = math::Euler(0, 0, 90);
  ExpectCorners(rt, {{690, 260}, {690, 460}, {590, 460}, {590, 260}});
}

// Which rectangles keep drawing straight from their bounds.
struct UprightCase {
  const char* name;
  float turn;     // degrees
  Vector3 scale;
  bool upright;
};

class RenderUiUprightTest : public RenderUiFrameTest, public ::testing::WithParamInterface<UprightCase> {};

TEST_P(RenderUiUprightTest, OnlyUnturnedUnmirroredRectanglesDrawFromTheirBounds) {
  const UprightCase& c = GetParam();
  RectTransform* rt = Rect("R", 100.25f, 80.5f, 300, 120)->rectTransform();
  rt->localRotation = math::Euler(0, 0, c.turn);
  rt->localScale = c.scale;
  Vector2 q[4], mn, mx;
  ASSERT_TRUE(Canvas::ScreenCorners(rt, q));
  ASSERT_TRUE(Canvas::ScreenRect(rt, mn, mx));
  UiFrame f;
  Vector2 box;
  EXPECT_EQ(!UiFrame::FromCorners(q, f, box), c.upright) << c.name;
  if (c.upright) {
    // The bounds are exactly the corners: upright UI draws to the same pixels as ever.
    EXPECT_EQ(q[0], mn) << c.name;
    EXPECT_EQ(q[2], mx) << c.name;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenderUiUprightTest,
    ::testing::Values(UprightCase{"unturned", 0, {1, 1, 1}, true}, UprightCase{"scaled", 0, {1.5f, 0.5f, 1}, true},
                      UprightCase{"shrunk to nothing", 0, {0, 0, 1}, true},
                      UprightCase{"full turn", 360, {1, 1, 1}, true},
                      UprightCase{"slight turn", 0.5f, {1, 1, 1}, false},
                      UprightCase{"half turn", 180, {1, 1, 1}, false},
                      UprightCase{"mirrored", 0, {-1, 1, 1}, false},
                      UprightCase{"upside down", 0, {1, -1, 1}, false}),
    [](const auto& info) {
      std::string n = info.param.name;
      for (char& ch : n)
        if (ch == ' ') ch = '_';
      return n;
    });

}  // namespace
}  // namespace eng::test
