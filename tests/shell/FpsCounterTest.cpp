// Frame-rate meter: the mean of per-frame rates over each real-time interval, and its readout.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "platform/render/GUI.h"
#include "shell/FpsCounter.h"
#include "tests/support/TestWorld.h"

namespace {

class FpsCounterTest : public eng::test::TestWorld {
 protected:
  FpsCounter* meter = nullptr;
  void SetUp() override {
    TestWorld::SetUp();
    meter = Make("Fps")->AddComponent<FpsCounter>();
  }
  void Steps(int n, float dt) {
    for (int i = 0; i < n; ++i) engine->Step(dt);
  }
};

// 1/32 s frames sum exactly, so the interval ends on a known frame.
TEST_F(FpsCounterTest, SteadyRateIsMeasuredOncePerInterval) {
  Steps(1, 1.f / 32.f);  // first frame only sets the clock
  Steps(31, 1.f / 32.f);
  EXPECT_FLOAT_EQ(meter->GetFPS(), 15.f);
  EXPECT_FALSE(meter->HasFPS());
  Steps(1, 1.f / 32.f);
  EXPECT_FLOAT_EQ(meter->GetFPS(), 32.f);
  EXPECT_EQ(meter->frames, 0);
  EXPECT_FLOAT_EQ(meter->accum, 0.f);
}

TEST_F(FpsCounterTest, HasFpsFromTheThirdInterval) {
  Steps(1 + 64, 1.f / 32.f);
  EXPECT_EQ(meter->gotIntervals, 2);
  EXPECT_FALSE(meter->HasFPS());
  Steps(32, 1.f / 32.f);
  EXPECT_TRUE(meter->HasFPS());
}

TEST_F(FpsCounterTest, RateIsTheMeanOfFrameRatesNotFramesOverTime) {
  Steps(1, 0.25f);
  Steps(1, 0.25f);  // 4 per second
  Steps(1, 0.75f);  // 1.33 per second; the interval of 1 s ends here
  EXPECT_NEAR(meter->GetFPS(), (4.f + 1.f / 0.75f) / 2.f, 1e-4f);
}

TEST_F(FpsCounterTest, RunsOnRealTimeWhileTheGameIsFrozen) {
  eng::Time::timeScale = 0.f;
  Steps(1 + 32, 1.f / 32.f);
  EXPECT_FLOAT_EQ(meter->GetFPS(), 32.f);
}

TEST_F(FpsCounterTest, DrawsRateAndQualityNameInItsBox) {
  Steps(1 + 32, 1.f / 32.f);
  eng::GUI::Clear();
  eng::GUI::RunPass();
  const auto& names = eng::QualitySettings::names();
  ASSERT_FALSE(names.empty());
  const std::string quality = names.at(static_cast<size_t>(eng::QualitySettings::GetQualityLevel()));
  bool found = false;
  for (const auto& c : eng::GUI::commands())
    if (c.kind == eng::GUI::Kind::Box) {
      found = true;
      EXPECT_EQ(c.text, "32.00 | QSetting: " + quality);
      EXPECT_EQ(c.rect.x, 90.f);
      EXPECT_EQ(c.rect.y, 100.f);
      EXPECT_EQ(c.rect.width, 200.f);
      EXPECT_EQ(c.rect.height, 40.f);
    }
  EXPECT_TRUE(found);
}

}  // namespace
