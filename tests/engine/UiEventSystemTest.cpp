/*
 * Drives the UI event system from the input side: a test sets pointer or touch state through
 * Input, steps a frame, then reads counters that button and slider listeners bump. The UiWorld
 * tests share a canvas where one unit is one pixel, so rectangles and click points are plain
 * screen coordinates. Counters are checked after the frame that delivers the input. The last part
 * builds its world from scene text instead, and follows a click through a binding stored there to
 * a registered component method.
 */
#include <gtest/gtest.h>

#include "platform/core/Registry.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace eng::test {
namespace {

using UiEventSystem = UiWorld;

TEST_F(UiEventSystem, LaterSiblingIsOnTopAndTakesTheClick) {
  int under = 0, over = 0;
  CountingButton("Under", 100, 100, 200, 100, under);
  CountingButton("Over", 150, 120, 200, 100, over);
  // Under spans x 100 to 300 and y 100 to 200, Over x 150 to 350 and y 120 to 220. This point lies
  // in both; (110, 110) lies outside Over.
  Click({160, 130});  // inside both
  EXPECT_EQ(under, 0);
  EXPECT_EQ(over, 1);
  Click({110, 110});  // only Under
  EXPECT_EQ(under, 1);
  EXPECT_EQ(over, 1);
}

TEST_F(UiEventSystem, HigherSortingOrderWinsOverHierarchyOrder) {
  int front = 0, back = 0;
  CountingButton("Front", 540, 260, 200, 200, front);
  canvas->sortingOrder = 5;
  GameObject* late = MakeUi("LateCanvas");  // a later root: on top by hierarchy alone
  late->AddComponent<Canvas>();
  // Back sits at the centre of the later canvas, so it covers (640, 360) just as Front does (540
  // to 740 by 260 to 460). The order of the two canvases alone decides who gets the click.
  GameObject* backGo = MakeUi("Back", late->transform());
  backGo->rectTransform()->sizeDelta = {300, 300};
  backGo->AddComponent<Image>();
  backGo->AddComponent<Button>()->onClick.AddListener([&] { ++back; });
  Click({640, 360});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(back, 0);
  canvas->sortingOrder = 0;  // equal orders: hierarchy order decides
  Click({640, 360});
  EXPECT_EQ(back, 1);
}

TEST_F(UiEventSystem, CoveredButtonGetsNoClick) {
  int clicks = 0;
  CountingButton("Play", 100, 100, 200, 100, clicks);
  Panel("Cover", 0, 0, 400, 400);
  Click({200, 150});
  EXPECT_EQ(clicks, 0);
}

TEST_F(UiEventSystem, PassesThroughWhatTakesNoRays) {
  struct Case {
    const char* what;
    void (*cover)(Image* img);
  } cases[] = {
      {"raycastTarget off", [](Image* img) { img->raycastTarget = false; }},
      {"group not blocking", [](Image* img) { img->gameObject()->AddComponent<CanvasGroup>()->blocksRaycasts = false; }},
      {"hit test says no", [](Image* img) { img->hitTest = [](Vector2) { return false; }; }},
      {"graphic disabled", [](Image* img) { img->set_enabled(false); }},
      {"object inactive", [](Image* img) { img->gameObject()->SetActive(false); }},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    int clicks = 0;
    Button* b = CountingButton("Play", 100, 100, 200, 100, clicks);
    Image* cover = Panel("Cover", 0, 0, 400, 400);
    c.cover(cover);
    Click({200, 150});
    EXPECT_EQ(clicks, 1);
    // The button's listener holds a reference to this iteration's counter, so the button must be
    // gone before the counter leaves scope. Removing both objects also keeps one case from
    // covering the next.
    Engine::Get().DestroyImmediate(cover->gameObject());
    Engine::Get().DestroyImmediate(b->gameObject());
  }
}

TEST_F(UiEventSystem, HitTestHookSeesTheScreenPoint) {
  int clicks = 0;
  Button* b = CountingButton("Round", 100, 100, 200, 100, clicks);
  b->GetComponent<Image>()->hitTest = [](Vector2 p) { return p.x >= 200; };  // right half only
  Click({150, 150});
  EXPECT_EQ(clicks, 0);
  // Measured from the button's own corner this point would be x = 50 + 100 = 150 and fail the
  // hook's test, so the click passes on screen coordinates.
  Click({250, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystem, ButtonsThatCannotBePressedIgnoreClicksAndStillCover) {
  int under = 0, over = 0;
  CountingButton("Under", 100, 100, 200, 100, under);
  Button* top = CountingButton("Over", 100, 100, 200, 100, over);
  top->interactable = false;
  Click({150, 150});
  EXPECT_EQ(over, 0);
  EXPECT_EQ(under, 0);  // the dead button still covers the one below

  top->interactable = true;
  // The button's own flag is on again, so the refusal has to come from the group on its object.
  top->gameObject()->AddComponent<CanvasGroup>()->interactable = false;
  Click({150, 150});
  EXPECT_EQ(over, 0);
  EXPECT_EQ(under, 0);

  top->set_enabled(false);  // a disabled button handles nothing; its image still covers
  Click({150, 150});
  EXPECT_EQ(over, 0);
  EXPECT_EQ(under, 0);
}

TEST_F(UiEventSystem, ReleaseElsewhereDoesNotClick) {
  int a = 0, b = 0;
  CountingButton("A", 100, 100, 100, 100, a);
  CountingButton("B", 400, 100, 100, 100, b);
  // A click needs press and release over the same button. The press on A must not count for B, nor
  // survive a release elsewhere.
  PointerFrame({150, 150}, true);
  PointerFrame({450, 150}, false);  // released over B
  PointerFrame({150, 150}, true);
  PointerFrame({800, 600}, false);  // released over nothing
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  PointerFrame({150, 150}, true);  // held across frames, released on A
  PointerFrame({160, 160}, true);
  PointerFrame({160, 160}, false);
  EXPECT_EQ(a, 1);
}

TEST_F(UiEventSystem, PressOnAChildGraphicClicksTheButtonAbove) {
  int clicks = 0;
  Button* b = CountingButton("Play", 100, 100, 200, 100, clicks);
  GameObject* label = MakeUi("Label", b->transform());
  label->rectTransform()->sizeDelta = {100, 40};
  label->AddComponent<Text>()->text = "PLAY";
  // The label covers x 150 to 250 and y 130 to 170 around the button's centre, so the raycast
  // yields the text. The text has no button of its own, and the press has to reach the one on its
  // parent.
  EXPECT_EQ(EventSystem::Raycast({200, 150}), label->GetComponent<Text>());
  Click({200, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystem, TouchTapClicks) {
  int clicks = 0;
  CountingButton("Play", 100, 100, 200, 100, clicks);
  Touch t;
  t.position = {150, 150};
  t.phase = TouchPhase::Began;
  // Each phase gets its own frame, and the count is read after the finger has left the list. A
  // click repeated for the lifted finger would show up as 2.
  Input::SetTouches({t});
  Frames(1);
  t.phase = TouchPhase::Ended;
  Input::SetTouches({t});
  Frames(1);
  Input::SetTouches({});
  Frames(1);
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystem, ClickWorksWhileTimeIsFrozen) {
  int clicks = 0;
  CountingButton("Resume", 100, 100, 200, 100, clicks);
  // Frames still step while scaled time stands still, so a click must not wait for scaled time to
  // pass; otherwise a paused game could not be resumed by a button.
  Time::timeScale = 0.f;
  Click({150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(UiEventSystem, PointerOverReportsGraphicsThatTakeRays) {
  Image* img = Panel("Panel", 100, 100, 100, 100);
  EventSystem* es = EventSystem::current();
  ASSERT_NE(es, nullptr);
  Input::SetPointer({150, 150}, false);
  Frames(1);
  EXPECT_TRUE(es->IsPointerOverGameObject());
  img->raycastTarget = false;
  // No frame runs between the change and this query, so the answer must reflect the graphic's
  // present state, not a result kept from the last frame.
  EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST_F(UiEventSystem, OnlyTheCurrentSystemClicks) {
  int clicks = 0;
  CountingButton("Play", 100, 100, 200, 100, clicks);
  Make("Second")->AddComponent<EventSystem>();
  Click({150, 150});
  EXPECT_EQ(clicks, 1);  // not once per system
}

TEST_F(UiEventSystem, DraggingASliderFollowsThePointer) {
  GameObject* go = Rect("Volume", 100, 100, 400, 40);
  go->AddComponent<Image>();
  Slider* s = go->AddComponent<Slider>();
  s->minValue = 0;
  s->maxValue = 10;
  int changes = 0;
  s->onValueChanged.AddListener([&] { ++changes; });
  // The slider spans x 100 to 500: (200 - 100) / 400 = 0.25 of the range 0 to 10. At x = 600 the
  // raw fraction is 1.25, which is held at 1.
  PointerFrame({200, 120}, true);  // a quarter across
  EXPECT_FLOAT_EQ(s->value, 2.5f);
  PointerFrame({600, 120}, true);  // past the end: clamped
  EXPECT_FLOAT_EQ(s->value, 10.f);
  PointerFrame({600, 120}, false);
  PointerFrame({100, 500}, false);  // not held: no change
  EXPECT_FLOAT_EQ(s->value, 10.f);
  EXPECT_EQ(changes, 2);
}

}  // namespace
}  // namespace eng::test

namespace eng::test {

// Counts calls bound in scene files.
class ClickProbe : public Component {
 public:
  // The scene text names the method as a string, so the name given here must match the "method"
  // entry in the binding.
  static void Describe(TypeInfo<ClickProbe>& t) { t.method("Hit", &ClickProbe::Hit); }
  void Hit(int n) { total += n; }
  // Sums the arguments, so a single call with the bound 3 gives 3, while a lost argument or a
  // second call gives another total.
  int total = 0;
};

namespace {

// Derives from TestWorld, not UiWorld: the scene text brings its own canvas and event system, and
// a second set would interfere.
class UiSceneFile : public TestWorld {
 protected:
  // The name must equal the "type" string in the scene text.
  void RegisterTypes() override { TypeRegistry::Register<ClickProbe>("ClickProbe"); }
};

TEST_F(UiSceneFile, ButtonBoundInAFileClicksThroughTheEventSystem) {
  Input::SetScreenSize(1280, 720);
  LoadSceneText(R"({"objects": [
    {"name": "EventSystem", "components": [{"type": "EventSystem", "fields": {"forceModuleActive": true}}]},
    {"name": "Probe", "components": [{"type": "ClickProbe"}]},
    {"name": "Canvas", "rect": {}, "components": [{"type": "Canvas", "fields": {"referenceResolution": [640, 360]}}],
     "children": [
      {"name": "Play", "rect": {"anchoredPosition": [100, 0], "sizeDelta": [80, 40]},
       "components": [
        {"type": "Image", "fields": {"color": [1, 0, 0, 1], "sprite": "button", "raycastTarget": true}},
        {"type": "Button", "fields": {"targetGraphic": {"ref": "Canvas/Play", "component": "Image"},
          "onClick": [{"ref": "Probe", "component": "ClickProbe", "method": "Hit", "arg": 3}]}}]}]}]})");
  auto* probe = GameObject::Find("Probe")->GetComponent<ClickProbe>();
  auto* play = GameObject::Find("Canvas/Play")->GetComponent<Button>();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->targetGraphic.get(), play->GetComponent<Image>());
  // Reference 640x360 on a 1280x720 screen: 2 px per unit, the centre at (640 + 200, 360).
  Vector2 lo, hi;
  ASSERT_TRUE(Canvas::ScreenRect(play->gameObject()->rectTransform(), lo, hi));
  // The 80 x 40 unit button is 160 x 80 pixels at this scale, so it reaches 80 pixels left of its
  // centre and 40 above it.
  EXPECT_NEAR(lo.x, 840 - 80, 1e-3f);
  EXPECT_NEAR(hi.y, 360 + 40, 1e-3f);
  // Both states are set before a single frame, so the event system must still notice a press that
  // is already over when the frame runs.
  Input::SetPointer({840, 360}, true);
  Input::SetPointer({840, 360}, false);
  Frames(1);
  EXPECT_EQ(probe->total, 3);
}

}  // namespace
}  // namespace eng::test
