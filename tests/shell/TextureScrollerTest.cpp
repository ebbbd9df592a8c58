// Texture scrolling by game time: the chosen axis moves, the other keeps the first material's value.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/render/MeshRenderer.h"
#include "shell/TextureScroller.h"
#include "tests/support/TestWorld.h"

namespace {

struct ScrollCase {
  const char* name;
  bool front, backward, toLeft;
  float du, dv;  // offset per second of the moving axis, 0 for the fixed one
};

class TextureScrollerTest : public eng::test::TestWorld, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(TextureScrollerTest, ScrollsTheChosenMaterialAlongOneAxis) {
  const ScrollCase& c = GetParam();
  eng::GameObject* go = Make("Belt");
  auto* renderer = go->AddComponent<eng::MeshRenderer>();
  renderer->materials = {eng::Material{}, eng::Material{}};
  renderer->materials[0].mainTextureOffset = {0.3f, 0.7f};
  auto* s = go->AddComponent<TextureScroller>();
  s->AnimationSpeed = 2.f;
  s->front = c.front;
  s->backward = c.backward;
  s->ToLeft = c.toLeft;
  s->indexValue = 1;
  Seconds(1.f);
  const float t = static_cast<float>(eng::Time::time);
  const eng::Vector2 got = renderer->materials[1].mainTextureOffset;
  EXPECT_FLOAT_EQ(got.x, c.du != 0.f ? c.du * t : 0.3f);
  EXPECT_FLOAT_EQ(got.y, c.dv != 0.f ? c.dv * t : 0.7f);
  EXPECT_FLOAT_EQ(s->offset, c.du != 0.f ? c.du * t : c.dv * t);
  EXPECT_EQ(renderer->materials[0].mainTextureOffset, eng::Vector2(0.3f, 0.7f));
}

INSTANTIATE_TEST_SUITE_P(
    Axes, TextureScrollerTest,
    ::testing::Values(ScrollCase{"Right", false, false, false, 2.f, 0.f},
                      ScrollCase{"Left", false, true, true, -2.f, 0.f},  // backward only reverses V
                      ScrollCase{"Up", true, false, true, 0.f, 2.f},     // ToLeft only reverses U
                      ScrollCase{"Down", true, true, false, 0.f, -2.f}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
