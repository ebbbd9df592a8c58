#include <gtest/gtest.h>

#include "platform/render/UiLayout.h"
#include "platform/ui/Text.h"
#include "tests/engine/UiFixture.h"

namespace eng::test {
namespace {

// A label is laid out at its rectangle's own size, whatever scale its panel is drawn at, so its
// lines stay the same while the panel grows in.
using RenderTextLayout = UiWorld;

TEST_F(RenderTextLayout, UnscaledBoxIgnoresTransformScalesButKeepsTheCanvasScale) {
  GameObject* panel = Rect("Panel", 400, 300, 400, 200);
  panel->transform()->localScale = Vector3(0.25f, 0.5f, 1.f);
  GameObject* label = MakeUi("Label", panel->transform());
  label->rectTransform()->sizeDelta = {180, 60};
  label->transform()->localScale = Vector3(0.5f);
  Text* text = label->AddComponent<Text>();
  Frames(1);
  Vector2 mn, mx;
  ASSERT_TRUE(Canvas::ScreenRect(label->rectTransform(), mn, mx));
  EXPECT_NEAR(mx.x - mn.x, 180 * 0.25f * 0.5f, 1e-3f);  // drawn squashed
  Vector2 box = UnscaledBoxPx(*text);
  EXPECT_NEAR(box.x, 180, 1e-3f);
  EXPECT_NEAR(box.y, 60, 1e-3f);
  // On a screen twice the reference, a canvas unit is two pixels: the font grows with it.
  Input::SetScreenSize(2560, 1440);
  Frames(1);
  box = UnscaledBoxPx(*text);
  EXPECT_NEAR(box.x, 360, 1e-3f);
  EXPECT_NEAR(box.y, 120, 1e-3f);
}

TEST_F(RenderTextLayout, TextIsCarriedOntoTheScaledBoxByItsAlignment) {
  // A 100 x 40 text laid out in a 200 x 80 box that is drawn at half size, at (100, 100)-(200, 140).
  const Vector2 unscaled(200, 80), mn(100, 100), mx(200, 140), textPx(100, 40);
  struct Case {
    Text::Alignment align;
    Vector2 qmin;
  };
  const Case cases[] = {
      {Text::Alignment::MiddleCenter, {125, 110}},
      {Text::Alignment::UpperLeft, {100, 120}},
      {Text::Alignment::LowerRight, {150, 100}},
  };
  for (const Case& c : cases) {
    Vector2 q0, q1;
    ASSERT_TRUE(PlaceText(unscaled, mn, mx, textPx, static_cast<int>(c.align), q0, q1));
    EXPECT_NEAR(q0.x, c.qmin.x, 1e-3f) << static_cast<int>(c.align);
    EXPECT_NEAR(q0.y, c.qmin.y, 1e-3f) << static_cast<int>(c.align);
    // Scaled as the box is: half the text's own size.
    EXPECT_NEAR(q1.x - q0.x, 50, 1e-3f);
    EXPECT_NEAR(q1.y - q0.y, 20, 1e-3f);
  }
  Vector2 q0, q1;
  EXPECT_FALSE(PlaceText(unscaled, mn, Vector2(100, 140), textPx, 4, q0, q1));  // scaled to a line
  EXPECT_FALSE(PlaceText(Vector2(0, 80), mn, mx, textPx, 4, q0, q1));
}

}  // namespace
}  // namespace eng::test
