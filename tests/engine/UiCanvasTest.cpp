/*
 * Checks how canvas units map to screen pixels and back, and in which order graphics are drawn.
 * The tests set a screen size, place rects under the fixture's canvas and compare the corners with
 * values worked out by hand. At 1280 x 720 one unit is one pixel, and local positions directly
 * under the canvas count from its centre, (640, 360) units from the bottom-left corner. The draw
 * order tests compare the whole list of graphics, first drawn first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "tests/engine/UiFixture.h"

namespace eng::test {
namespace {

using UiCanvas = UiWorld;

TEST_F(UiCanvas, ScaleFactorBlendsWidthAndHeightInLogSpace) {
  struct Case {
    int w, h;
    float match, scale;
  } cases[] = {
      {1280, 720, 0.5f, 1.f},
      {2560, 1440, 0.3f, 2.f},
      {1280, 1440, 0.f, 1.f},   // width decides
      {1280, 1440, 1.f, 2.f},   // height decides
      {1280, 1440, 0.5f, std::sqrt(2.f)},
      {640, 1440, 0.5f, 1.f},   // half as wide, twice as high
  };
  for (auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " match " << c.match);
    Input::SetScreenSize(c.w, c.h);
    canvas->matchWidthOrHeight = c.match;
    EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-5f);
    // The canvas size is the screen measured in units, so multiplying it by the scale has to give
    // the pixels again.
    EXPECT_NEAR(canvas->size().x * c.scale, static_cast<float>(c.w), 1e-3f);
  }
}

TEST_F(UiCanvas, ScreenRectMapsCanvasUnitsToPixels) {
  Input::SetScreenSize(2560, 1440);  // scale 2
  GameObject* box = MakeUi("Box", canvasGo->transform());
  box->rectTransform()->sizeDelta = {100, 50};
  // Puts the box's centre at (740, 340) units, so its left edge is at 690 units, or pixel 1380,
  // and its bottom edge at 315 units, or pixel 630.
  box->rectTransform()->localPosition = {100, -20, 0};
  Vector2 lo, hi;
  ASSERT_TRUE(Canvas::ScreenRect(box->rectTransform(), lo, hi));
  EXPECT_NEAR(lo.x, (640 + 100 - 50) * 2.f, 1e-3f);
  EXPECT_NEAR(lo.y, (360 - 20 - 25) * 2.f, 1e-3f);
  EXPECT_NEAR(hi.x, (640 + 100 + 50) * 2.f, 1e-3f);
  EXPECT_NEAR(hi.y, (360 - 20 + 25) * 2.f, 1e-3f);

  // A scaled parent shrinks the child around the parent's origin.
  GameObject* child = MakeUi("Child", box->transform());
  child->rectTransform()->sizeDelta = {40, 40};
  box->transform()->localScale = {0.5f, 0.5f, 1.f};
  ASSERT_TRUE(Canvas::ScreenRect(child->rectTransform(), lo, hi));
  EXPECT_NEAR(hi.x - lo.x, 40.f, 1e-3f);  // 40 units x 0.5 x scale 2
  // The child sits at its parent's origin, so the scaling shrinks it without moving its centre.
  EXPECT_NEAR((lo.x + hi.x) / 2, (640 + 100) * 2.f, 1e-3f);
}

TEST_F(UiCanvas, StretchedChildFillsTheScreenAtAnySize) {
  Input::SetScreenSize(1600, 720);
  canvas->matchWidthOrHeight = 0.f;  // scale 1.25: the canvas is 1280 x 576 units
  GameObject* full = MakeUi("Full", canvasGo->transform());
  RectTransform* rt = full->rectTransform();
  // With the anchors on opposite corners, sizeDelta is what the rect adds to its parent's size, so
  // zero makes it exactly as large as the canvas.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  Frames(1);  // the canvas follows the screen each frame
  EXPECT_NEAR(rt->size().x, 1280.f, 1e-3f);
  EXPECT_NEAR(rt->size().y, 576.f, 1e-3f);
  Vector2 lo, hi;
  ASSERT_TRUE(Canvas::ScreenRect(rt, lo, hi));
  EXPECT_NEAR(lo.x, 0.f, 1e-3f);
  EXPECT_NEAR(lo.y, 0.f, 1e-3f);
  EXPECT_NEAR(hi.x, 1600.f, 1e-3f);
  EXPECT_NEAR(hi.y, 720.f, 1e-3f);
}

TEST_F(UiCanvas, ACanvasObjectWithoutARectStillSizesItsChildren) {
  Input::SetScreenSize(2560, 1440);
  // Make is used in place of MakeUi so that the canvas object has no rect of its own. The child's
  // size then has to come from the canvas itself: 2560 pixels at scale 2 are 1280 units.
  GameObject* plain = Make("PlainCanvas");
  plain->AddComponent<Canvas>();
  RectTransform* rt = MakeUi("Full", plain->transform())->rectTransform();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  rt->sizeDelta = {0, 0};
  EXPECT_NEAR(rt->size().x, 1280.f, 1e-3f);
  Vector2 lo, hi;
  ASSERT_TRUE(Canvas::ScreenRect(rt, lo, hi));
  EXPECT_NEAR(lo.x, 0.f, 1e-3f);
  EXPECT_NEAR(hi.y, 1440.f, 1e-3f);
}

TEST_F(UiCanvas, ScreenToLocalIsTheInverseMapping) {
  Input::SetScreenSize(2560, 1440);
  GameObject* box = MakeUi("Box", canvasGo->transform());
  box->rectTransform()->sizeDelta = {200, 100};
  box->rectTransform()->localPosition = {-300, 100, 0};
  // The box is 800 pixels wide on screen, 200 units x 2 x canvas scale 2. Local points are in the
  // rect's units before its own scaling, so the corner comes back as -100 and not -200.
  box->transform()->localScale = {2.f, 1.f, 1.f};
  Vector2 lo, hi, local;
  ASSERT_TRUE(Canvas::ScreenRect(box->rectTransform(), lo, hi));
  ASSERT_TRUE(Canvas::ScreenToLocal(box->rectTransform(), lo, local));
  EXPECT_NEAR(local.x, -100.f, 1e-3f);  // the bottom-left corner of the rect, relative to its pivot
  EXPECT_NEAR(local.y, -50.f, 1e-3f);
  ASSERT_TRUE(Canvas::ScreenToLocal(box->rectTransform(), (lo + hi) / 2.f, local));
  EXPECT_NEAR(local.x, 0.f, 1e-3f);
  EXPECT_NEAR(local.y, 0.f, 1e-3f);
}

TEST_F(UiCanvas, RectsUnderNoCanvasHaveNoScreenRect) {
  GameObject* loose = MakeUi("Loose");
  Vector2 lo, hi, local;
  EXPECT_FALSE(Canvas::ScreenRect(loose->rectTransform(), lo, hi));
  EXPECT_FALSE(Canvas::ScreenToLocal(loose->rectTransform(), {0, 0}, local));
  // A null rect is answered with false, like one without a canvas.
  EXPECT_FALSE(Canvas::ScreenRect(nullptr, lo, hi));
  canvas->set_enabled(false);  // a switched-off canvas maps nothing either
  GameObject* inside = MakeUi("Inside", canvasGo->transform());
  EXPECT_FALSE(Canvas::ScreenRect(inside->rectTransform(), lo, hi));
}

TEST_F(UiCanvas, DrawOrderFollowsSortingOrderThenHierarchy) {
  Image* a = Panel("A", 0, 0, 10, 10);
  Image* b = Panel("B", 0, 0, 10, 10);
  Image* bChild = Panel("BChild", 0, 0, 10, 10, b->transform());
  GameObject* other = MakeUi("Other");
  // The lower sorting order puts this canvas's graphics first, although it was created after A, B
  // and BChild.
  other->AddComponent<Canvas>()->sortingOrder = -1;
  Image* c = MakeUi("C", other->transform())->AddComponent<Image>();
  Image* hidden = Panel("Hidden", 0, 0, 10, 10);
  hidden->gameObject()->SetActive(false);
  // A child comes right after its parent, and the graphic on the inactive object is left out.
  std::vector<Graphic*> want{c, a, b, bChild};
  EXPECT_EQ(Canvas::GraphicsInDrawOrder(), want);
}

TEST_F(UiCanvas, DrawOrderFollowsEveryChangeAfterItWasLastAskedFor) {
  Image* a = Panel("A", 0, 0, 10, 10);
  Image* b = Panel("B", 0, 0, 10, 10);
  GameObject* other = MakeUi("Other");
  auto* otherCanvas = other->AddComponent<Canvas>();
  otherCanvas->sortingOrder = -1;
  Image* c = MakeUi("C", other->transform())->AddComponent<Image>();
  using Order = std::vector<Graphic*>;
  // Asked for once before any change, so that an order remembered from this call would show up as
  // stale in the steps below.
  EXPECT_EQ(Canvas::GraphicsInDrawOrder(), (Order{c, a, b}));
  // The steps build on one another, so each expected order holds only after all the earlier ones;
  // "both back", for example, undoes the two before it.
  struct Step {
    // The last step needs a frame after Destroy for the object to go. By then b is a child of a
    // and goes with it, and c's canvas is disabled, so nothing is left to draw.
    std::function<void()> change;
    Order want;
    const char* what;
  } steps[] = {
      {[&] { b->transform()->SetSiblingIndex(0); }, {c, b, a}, "a sibling moved"},
      {[&] { otherCanvas->sortingOrder = 3; }, {b, a, c}, "a canvas sorted on top"},
      {[&] { a->set_enabled(false); }, {b, c}, "a graphic disabled"},
      {[&] { b->gameObject()->SetActive(false); }, {c}, "an object deactivated"},
      {[&] { b->gameObject()->SetActive(true), a->set_enabled(true); }, {b, a, c}, "both back"},
      {[&] { b->transform()->SetParent(a->transform()); }, {a, b, c}, "reparented under its sibling"},
      {[&] { otherCanvas->set_enabled(false); }, {a, b}, "a canvas disabled"},
      {[&] { Destroy(a->gameObject()), Engine::Get().Step(0.02f); }, {}, "a subtree destroyed"},
  };
  for (const Step& s : steps) {
    s.change();
    EXPECT_EQ(Canvas::GraphicsInDrawOrder(), s.want) << s.what;
  }
}

}  // namespace
}  // namespace eng::test
