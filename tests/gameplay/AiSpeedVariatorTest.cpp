// Speed variation of AI vehicles: the rival swings around its base speed, traffic draws new limits.
#include <gtest/gtest.h>

#include "gameplay/AiSpeedVariator.h"
#include "platform/core/Time.h"
#include "platform/vehicle/AiCarController.h"
#include "tests/support/TestWorld.h"

namespace {

// Gives cars a known speed limit and watches the variator rewrite it as simulated time passes. Car
// sets the limit before adding the variator, whose Speed then holds it as the base for a rival's
// swings; traffic gets whole numbers from a fixed range instead.
class AiSpeedVariatorTest : public eng::test::TestWorld {
 protected:
  eng::AiCarController* Car(float limit, bool rival) {
    eng::GameObject* go = Make("Car");
    auto* ai = go->AddComponent<eng::AiCarController>();
    ai->speedLimit = limit;
    go->AddComponent<AiSpeedVariator>()->IsMultiplayerAi = rival;
    return ai;
  }
};

TEST_F(AiSpeedVariatorTest, RivalAlternatesAboveAndBelowItsBaseSpeed) {
  eng::AiCarController* ai = Car(100.f, true);
  // The first change falls between 1.9 and 2.1 s, and later ones come every 3 s: 120, 90, then 120
  // again from a base of 100.
  Seconds(1.9f);
  EXPECT_EQ(ai->speedLimit, 100.f);
  Seconds(0.2f);
  EXPECT_EQ(ai->speedLimit, 120.f);
  Seconds(3.f);
  EXPECT_EQ(ai->speedLimit, 90.f);
  Seconds(3.f);
  EXPECT_EQ(ai->speedLimit, 120.f);
  EXPECT_EQ(ai->GetComponent<AiSpeedVariator>()->Speed, 100.f);
}

TEST_F(AiSpeedVariatorTest, TrafficKeepsItsLimitForThirtySecondsThenDrawsEveryFive) {
  eng::AiCarController* ai = Car(200.f, false);
  Seconds(29.9f);
  EXPECT_EQ(ai->speedLimit, 200.f);
  float last = 200.f;
  int changes = 0;
  for (int step = 0; step < 20; ++step) {
    // The first step just crosses the 30 s mark; each later one then samples shortly after a draw.
    Seconds(step == 0 ? 0.2f : 5.f);
    const float v = ai->speedLimit;
    EXPECT_GE(v, 50.f);
    EXPECT_LE(v, 149.f);
    EXPECT_EQ(v, static_cast<float>(static_cast<int>(v)));
    if (v != last) ++changes;
    last = v;
  }
  // Twenty draws may repeat a number, so up to five unchanged samples pass.
  EXPECT_GE(changes, 15);  // fresh draws, not one value
}

TEST_F(AiSpeedVariatorTest, PausedRaceHoldsTheVariation) {
  eng::AiCarController* ai = Car(100.f, true);
  eng::Time::timeScale = 0.f;
  Seconds(10.f);
  EXPECT_EQ(ai->speedLimit, 100.f);
}

TEST_F(AiSpeedVariatorTest, WithoutAControllerNothingHappens) {
  auto* v = Make("Lone")->AddComponent<AiSpeedVariator>();
  v->IsMultiplayerAi = true;
  Seconds(6.f);
  EXPECT_EQ(v->Speed, 0.f);
  EXPECT_TRUE(v->IsInvoking("ChangeAISpeed"));
}

}  // namespace
