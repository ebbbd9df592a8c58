#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/ui/Canvas.h"
#include "tests/support/TestWorld.h"

namespace eng::test {
namespace {

using UiLayout = TestWorld;

// A file sets anchored positions before its canvas has its size: the canvas must keep them.
TEST_F(UiLayout, AnchoredPositionsFromAFileHoldAfterTheCanvasIsSized) {
  Input::SetScreenSize(1280, 720);
  LoadSceneText(R"({"objects": [{"name": "Canvas", "rect": {}, "components": [{"type": "Canvas"}],
    "children": [{"name": "Label", "rect": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1],
                  "anchoredPosition": [20, -20], "sizeDelta": [200, 40]}}]}]})");
  RectTransform* label = GameObject::Find("Canvas/Label")->rectTransform();
  Vector2 lo, hi;
  ASSERT_TRUE(Canvas::ScreenRect(label, lo, hi));
  EXPECT_NEAR(lo.x, 20.f, 1e-3f);
  EXPECT_NEAR(hi.y, 700.f, 1e-3f);
  EXPECT_NEAR(label->anchoredPosition().x, 20.f, 1e-3f);
  EXPECT_NEAR(label->anchoredPosition().y, -20.f, 1e-3f);

  // A new screen size keeps the corner anchoring.
  Input::SetScreenSize(1920, 1080);
  Frames(1);
  ASSERT_TRUE(Canvas::ScreenRect(label, lo, hi));
  EXPECT_NEAR(lo.x, 30.f, 1e-2f);
  EXPECT_NEAR(hi.y, 1050.f, 1e-2f);
}

}  // namespace
}  // namespace eng::test
