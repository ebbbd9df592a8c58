/*
 * Follows a strip of three pages through its ten-second cycle, with the content at x = 892, 0 and
 * -892 for pages 0, 1 and 2. The static page index changes first and the dots follow it, while the
 * strip eases towards the new position. After the last page it returns to 892 and starts again.
 */
#include "monetisation/ScrollViewController.h"

#include <gtest/gtest.h>

#include <cmath>

#include "monetisation/UISdkInterstitial.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"
#include "tests/support/TestWorld.h"

namespace {

// Black marks the dot of the current page, white the others.
const eng::Color kBlack{0.f, 0.f, 0.f, 1.f};
const eng::Color kWhite{1.f, 1.f, 1.f, 1.f};

class ScrollViewControllerTest : public eng::test::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    eng::GameObject* root = MakeUi("Strip");
    root->SetActive(false);
    svc = root->AddComponent<ScrollViewController>();
    svc->content = MakeUi("Content", root->transform())->transform();
    svc->dot1 = MakeUi("Dot1", root->transform())->AddComponent<eng::Image>();
    svc->dot2 = MakeUi("Dot2", root->transform())->AddComponent<eng::Image>();
    svc->dot3 = MakeUi("Dot3", root->transform())->AddComponent<eng::Image>();
    svc->distance = -200.f;
    // Deliberately not 0, so that the test of the first page shows the controller resetting the
    // shared index.
    UISdkInterstitial::_index = 2;
    root->SetActive(true);
  }
  float StripX() const { return svc->content->localPosition.x; }
  ScrollViewController* svc = nullptr;
};

TEST_F(ScrollViewControllerTest, StartsOnPageZero) {
  Frames(1);
  EXPECT_EQ(StripX(), 892.f);
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  EXPECT_EQ(svc->dot1->color, kBlack);
  EXPECT_EQ(svc->dot2->color, kWhite);
}

TEST_F(ScrollViewControllerTest, EasesThroughTheTenSecondCycle) {
  Seconds(1.2f);
  EXPECT_EQ(UISdkInterstitial::_index, 1) << "the index moves on before the strip arrives";
  EXPECT_GT(StripX(), 0.f);
  EXPECT_LT(StripX(), 892.f);
  EXPECT_EQ(svc->dot2->color, kBlack);
  EXPECT_EQ(svc->dot1->color, kWhite);

  Seconds(3.f);  // 4.2 s
  EXPECT_NEAR(StripX(), 0.f, 1.f);
  EXPECT_GE(StripX(), 0.f) << "the easing never passes its target";

  Seconds(1.5f);  // 5.7 s
  EXPECT_EQ(UISdkInterstitial::_index, 2);
  EXPECT_LT(StripX(), -600.f);
  Seconds(3.f);  // 8.7 s
  EXPECT_NEAR(StripX(), -892.f, 1.f);
  EXPECT_GE(StripX(), -892.f);
  EXPECT_EQ(svc->dot3->color, kBlack);

  Seconds(1.5f);  // 10.2 s
  EXPECT_EQ(UISdkInterstitial::_index, 0);
  // Exact, unlike the eased positions: the way back from -892 is a jump.
  EXPECT_EQ(StripX(), 892.f);
  EXPECT_EQ(svc->dot1->color, kBlack);
}

TEST_F(ScrollViewControllerTest, FrozenTimeStandsStill) {
  Seconds(1.2f);
  // Stopped in the middle of a move, where any further motion would show. A scale of 0 makes the
  // time step zero, and dividing by it could leave NaN in bounceFri.
  eng::Time::timeScale = 0.f;
  const float x = StripX();
  Seconds(3.f);
  EXPECT_EQ(StripX(), x);
  EXPECT_FALSE(std::isnan(svc->bounceFri));
}

TEST(SmoothDamp, ApproachesWithoutOvershootAndIgnoresAZeroStep) {
  float v = 0.f, x = 892.f;
  // 600 steps of 1/60 s are 10 s, ample for a smoothing time of 0.3 s; the value may not drop
  // below the target on any step.
  for (int i = 0; i < 600; ++i) {
    x = eng::math::SmoothDamp(x, 0.f, v, 0.3f, 1.f / 60.f);
    ASSERT_GE(x, 0.f);
  }
  EXPECT_NEAR(x, 0.f, 1e-3f);
  float v2 = 5.f;
  // With a zero step the position stays at 10 and the velocity passed by reference keeps its 5.
  EXPECT_EQ(eng::math::SmoothDamp(10.f, 10.f, v2, 0.3f, 0.f), 10.f);
  EXPECT_EQ(v2, 5.f);
}

}  // namespace
