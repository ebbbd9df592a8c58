// The scroll view: drags and the wheel move its content, the content runs on and springs back at its
// ends, and its viewport clips what is drawn and what can be hit.
#include <gtest/gtest.h>

#include "platform/ui/ScrollRect.h"
#include "tests/engine/UiFixture.h"

namespace eng::test {
namespace {

// A 1000 x 200 viewport at screen (140, 260) over a 3000-wide strip whose left edge starts at the
// viewport's: the strip's local x runs from -500 (its start) to -2500 (its end).
class UiScrollRect : public UiWorld {
 protected:
  void SetUp() override {
    UiWorld::SetUp();
    view = Panel("View", 140, 260, 1000, 200);
    scroll = view->gameObject()->AddComponent<ScrollRect>();
    scroll->vertical = false;
    strip = MakeUi("Strip", view->transform())->rectTransform();
    strip->anchorMin = strip->anchorMax = strip->pivot = {0.f, 0.5f};
    strip->sizeDelta = {3000, 200};
    strip->SetAnchoredPosition({0, 0});
    scroll->content = strip;
    Frames(1);
  }
  // A button on the strip, its centre x units from the strip's left edge.
  Button* Entry(const std::string& name, float x, int& clicks) {
    GameObject* go = MakeUi(name, strip);
    RectTransform* rt = go->rectTransform();
    rt->anchorMin = rt->anchorMax = {0.f, 0.5f};
    rt->sizeDelta = {180, 180};
    rt->SetAnchoredPosition({x, 0});
    go->AddComponent<Image>();
    Button* b = go->AddComponent<Button>();
    b->onClick.AddListener([&clicks] { ++clicks; });
    return b;
  }
  // A finger from `from` moved by `by` over `frames` frames, then lifted.
  void Swipe(Vector2 from, Vector2 by, int frames) {
    TouchFrame({Finger(0, from, TouchPhase::Began)});
    for (int i = 1; i <= frames; ++i) TouchFrame({Finger(0, from + by * (static_cast<float>(i) / frames), TouchPhase::Moved)});
    TouchFrame({Finger(0, from + by, TouchPhase::Ended)});
  }
  float X() const { return strip->localPosition.x; }

  Image* view = nullptr;
  ScrollRect* scroll = nullptr;
  RectTransform* strip = nullptr;
};

TEST_F(UiScrollRect, ADragFollowsThePointerAndDoesNotClickWhereItStarted) {
  int clicks = 0;
  Entry("Level1", 300, clicks);  // screen x 440
  scroll->inertia = false;       // so the entry stays where the drag leaves it
  TouchFrame({Finger(0, {440, 360}, TouchPhase::Began)});
  TouchFrame({Finger(0, {435, 362}, TouchPhase::Moved)});  // under the threshold: no drag yet
  EXPECT_FLOAT_EQ(X(), -500.f);
  TouchFrame({Finger(0, {240, 360}, TouchPhase::Moved)});
  EXPECT_TRUE(scroll->dragging());
  EXPECT_FLOAT_EQ(X(), -700.f);
  EXPECT_FLOAT_EQ(strip->localPosition.y, 0.f);  // a horizontal view keeps its y
  TouchFrame({Finger(0, {240, 360}, TouchPhase::Ended)});
  EXPECT_FALSE(scroll->dragging());
  EXPECT_EQ(clicks, 0);
  // A tap, and a press that wanders less than the threshold, still click.
  Click({440 - 200, 360});
  TouchFrame({Finger(0, {240, 360}, TouchPhase::Began)});
  TouchFrame({Finger(0, {246, 356}, TouchPhase::Ended)});
  EXPECT_EQ(clicks, 2);
}

TEST_F(UiScrollRect, LetGoTheContentRunsOnThenStops) {
  Swipe({900, 360}, {-300, 0}, 10);
  const float atRelease = X();
  EXPECT_LT(scroll->velocity().x, -1000.f);
  Seconds(0.2f);
  EXPECT_LT(X(), atRelease - 50.f);
  Seconds(4.f);
  EXPECT_EQ(scroll->velocity().x, 0.f);
  const float rest = X();
  Seconds(0.5f);
  EXPECT_FLOAT_EQ(X(), rest);
  EXPECT_GE(rest, -2500.f);

  // Without inertia it stops where it is let go.
  scroll->inertia = false;
  Swipe({900, 360}, {300, 0}, 10);
  const float released = X();
  Seconds(1.f);
  EXPECT_FLOAT_EQ(X(), released);
}

struct EndCase {
  const char* name;
  float dragBy;  // pixels, from the middle of the view
  float end;     // the strip's local x at that end
};
class UiScrollEnds : public UiScrollRect, public ::testing::WithParamInterface<EndCase> {};

TEST_P(UiScrollEnds, PastAnEndTheContentLagsThePointerAndSpringsBack) {
  const EndCase& c = GetParam();
  if (c.end < -500.f) {  // start from the far end for the drag past it
    strip->SetAnchoredPosition({-2000, 0});
    Frames(1);
  }
  const float before = X();
  TouchFrame({Finger(0, {640, 360}, TouchPhase::Began)});
  for (int i = 1; i <= 10; ++i) TouchFrame({Finger(0, {640 + c.dragBy * i / 10.f, 360}, TouchPhase::Moved)});
  const float over = X() - c.end;
  EXPECT_NE(over, 0.f);
  EXPECT_LT(std::fabs(X() - before), std::fabs(c.dragBy));  // lags the pointer
  EXPECT_LT(std::fabs(over), 1000.f);                       // never more than a view
  TouchFrame({Finger(0, {640 + c.dragBy, 360}, TouchPhase::Ended)});
  Seconds(1.5f);
  EXPECT_NEAR(X(), c.end, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Cases, UiScrollEnds,
                         ::testing::Values(EndCase{"PastTheStart", 400.f, -500.f},
                                           EndCase{"PastTheEnd", -700.f, -2500.f},
                                           EndCase{"FarPastTheStart", 5000.f, -500.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiScrollRect, TheWheelScrollsTheViewUnderThePointer) {
  scroll->scrollSensitivity = 50.f;
  Input::SetPointer({640, 360}, false);
  Input::AddScroll({0, -2});  // a vertical wheel serves a horizontal view
  Frames(1);
  EXPECT_NEAR(X(), -400.f, 10.f);  // past the start, springing back already
  Seconds(1.f);
  EXPECT_NEAR(X(), -500.f, 0.5f);
  Input::AddScroll({0, 3});
  Frames(1);
  EXPECT_NEAR(X(), -650.f, 0.5f);
  // Off the view the wheel does nothing.
  Input::SetPointer({640, 100}, false);
  Input::AddScroll({0, 3});
  Frames(1);
  EXPECT_NEAR(X(), -650.f, 0.5f);
}

TEST_F(UiScrollRect, WhatTheViewportHidesCannotBeHit) {
  int hidden = 0, behind = 0, shown = 0;
  CountingButton("Behind", 1100, 300, 150, 120, behind);  // across the view's right edge at 1140
  view->transform()->SetAsLastSibling();                  // the strip draws over it
  Entry("Level6", 1050, hidden);                          // screen x 1100..1280, mostly past the edge
  Entry("Level2", 500, shown);
  Frames(1);
  Click({1120, 360});  // inside the view: the entry
  Click({1190, 360});  // past it: what lies behind
  Click({640, 360});
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(behind, 1);
  EXPECT_EQ(shown, 1);
  Vector2 lo, hi;
  ASSERT_TRUE(ScrollRect::ClipAt(strip->GetChild(0), lo, hi));
  EXPECT_EQ(lo, Vector2(140, 260));
  EXPECT_EQ(hi, Vector2(1140, 460));
  EXPECT_FALSE(ScrollRect::ClipAt(view->transform(), lo, hi));  // the view itself is not clipped
  // A disabled view clips nothing.
  scroll->set_enabled(false);
  Click({1190, 360});
  EXPECT_EQ(hidden, 2);
}

}  // namespace
}  // namespace eng::test
