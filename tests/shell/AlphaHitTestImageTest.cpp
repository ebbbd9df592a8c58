// Taps on the transparent parts of an image's picture go to what lies behind it.
#include <gtest/gtest.h>

#include "shell/AlphaHitTestImage.h"
#include "tests/engine/UiFixture.h"

namespace {

// Two buttons of the same size lie on top of each other, and counters show which one a click
// reached. The hook sits on the front button only, so a click it lets through lands in behind.
class AlphaHitTestImageTest : public eng::test::UiWorld {
 protected:
  // A round button over a square one, both 200 x 200 at (100, 100).
  void Build(const std::string& sprite) {
    CountingButton("Behind", 100, 100, 200, 200, behind);
    eng::Button* round = CountingButton("Round", 100, 100, 200, 200, front);
    auto* image = round->GetComponent<eng::Image>();
    image->sprite = sprite;
    hook = round->gameObject()->AddComponent<AlphaHitTestImage>();
    Frames(1);
  }
  int behind = 0, front = 0;
  AlphaHitTestImage* hook = nullptr;
};

TEST_F(AlphaHitTestImageTest, OpaqueCentreTakesTheTapTransparentCornerPassesIt) {
  Build("ui_circle");
  Click({200, 200});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(behind, 0);
  // The corner is about 136 units from the centre at (200, 200), outside the circle's radius of
  // 100 but inside the square.
  Click({104, 104});
  EXPECT_EQ(front, 1);
  EXPECT_EQ(behind, 1);
  Click({296, 296});
  EXPECT_EQ(behind, 2);
  EXPECT_FALSE(Logged("readbale"));
}

TEST_F(AlphaHitTestImageTest, UnreadablePictureIsReportedAndTheImageTakesTapsAsBefore) {
  for (const char* sprite : {"", "no_such_texture"}) {
    SCOPED_TRACE(sprite);
    eng::Log::Clear();
    // Build runs once per sprite in the same world, so the counts start again from zero.
    behind = front = 0;
    Build(sprite);
    EXPECT_TRUE(Logged("This script need an Image with a readbale Texture2D to work."));
    Click({104, 104});
    EXPECT_EQ(front, 1);
    EXPECT_EQ(behind, 0);
  }
}

}  // namespace
