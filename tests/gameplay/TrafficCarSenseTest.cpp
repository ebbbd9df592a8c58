// Traffic car sensing: slowing behind vehicles, red and green signals by facing, queueing behind a
// car stopped at red, halts by trigger name and obstacle tag, the reset and the timed pushes.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tests/gameplay/TrafficCarFixture.h"

namespace {

using eng::Vector3;

class TrafficCarSenseTest : public TrafficCarFixture {
 protected:
  void SetUp() override {
    TrafficCarFixture::SetUp();
    Ground();
  }
  // A signal across the lane, 20 units ahead of a car standing at z.
  GameObject* Signal(float z, const std::string& tag, float yaw) {
    return Block("Signal", {0, RayY(0), z + 20.f}, tag, yaw, {4, 2, 0.5f}, true);
  }
};

struct FacingCase {
  float carYaw, signalYaw;
  bool stops;
};

class TrafficCarFacingTest : public TrafficCarSenseTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(TrafficCarFacingTest, RedStopsOnlyWhenTheYawsDifferByAtLeast170) {
  const FacingCase& c = GetParam();
  TrafficCar* tc = Car("Car", {0, 0, 0}, c.carYaw);
  // The signal sits on the car's line whatever its heading.
  const Vector3 ahead = tc->transform()->forward() * (kProbeZ + 20.f);
  Block("Signal", {ahead.x, RayY(0), ahead.z}, "Redsignal", c.signalYaw, {4, 2, 4}, true);
  Frames(1);
  EXPECT_EQ(tc->IsRedSignal, c.stops);
  EXPECT_EQ(BodyOf(tc)->isKinematic, c.stops);
  EXPECT_EQ(LightsOn(tc), c.stops);
}

INSTANTIATE_TEST_SUITE_P(Yaws, TrafficCarFacingTest,
                         ::testing::Values(FacingCase{0, 180, true}, FacingCase{0, 350, true},
                                           FacingCase{0, 90, false}, FacingCase{0, 0, false},
                                           FacingCase{0, 171, true}, FacingCase{0, 169, false},
                                           // Nearly the same heading, yet 340 apart as reported.
                                           FacingCase{350, 10, true}, FacingCase{90, 270, true}));

TEST_F(TrafficCarSenseTest, GreenReleasesInTheSameFrame) {
  TrafficCar* tc = Car("Car", {0, 0, 0});
  GameObject* signal = Signal(0, "Redsignal", 180);
  Frames(1);
  ASSERT_TRUE(tc->IsRedSignal);
  signal->tag = "Greensignal";
  Frames(1);
  EXPECT_FALSE(tc->IsRedSignal);
  EXPECT_FALSE(BodyOf(tc)->isKinematic);
  EXPECT_TRUE(LightsOff(tc));
  // Green also releases a car the signal does not face.
  signal->tag = "Redsignal";
  Frames(1);
  ASSERT_TRUE(tc->IsRedSignal);
  signal->transform()->SetEulerAngles({0, 0, 0});
  signal->tag = "Greensignal";
  Frames(1);
  EXPECT_FALSE(tc->IsRedSignal);
}

TEST_F(TrafficCarSenseTest, SomethingCrossingTheSignalRayReleases) {
  TrafficCar* tc = Car("Car", {0, 0, 0});
  Signal(0, "Redsignal", 180);
  tc->IsShowLogs = true;
  Frames(1);
  ASSERT_TRUE(tc->IsRedSignal);
  EXPECT_TRUE(Logged("current ::: 0 hitt :::"));
  EXPECT_TRUE(Logged("Hit transform Signal"));
  Block("Crossing", {0, RayY(0), 12}, "Untagged", 0, {2, 2, 1});
  eng::Physics::SyncTransforms();
  Frames(1);
  EXPECT_FALSE(tc->IsRedSignal);
  EXPECT_TRUE(LightsOff(tc));
  EXPECT_TRUE(Logged("Hit transform Crossing"));
}

TEST_F(TrafficCarSenseTest, NothingAheadReleases) {
  TrafficCar* tc = Car("Car", {0, 0, 0});
  GameObject* signal = Signal(0, "Redsignal", 180);
  Frames(1);
  ASSERT_TRUE(tc->IsRedSignal);
  engine->DestroyImmediate(signal);
  Frames(1);
  EXPECT_FALSE(tc->IsRedSignal);
}

TEST_F(TrafficCarSenseTest, QueueBehindACarStoppedAtRedAndLeaveWithIt) {
  TrafficCar* front = Car("Front", {0, 0, 0});
  TrafficCar* back = Car("Back", {0, 0, -30});
  GameObject* signal = Signal(0, "Redsignal", 180);
  Frames(1);
  ASSERT_TRUE(front->IsRedSignal);
  EXPECT_TRUE(back->IsRedSignal);
  EXPECT_TRUE(BodyOf(back)->isKinematic);
  EXPECT_TRUE(LightsOn(back));
  Frames(5);
  EXPECT_TRUE(back->IsRedSignal);  // released by stage 2 and stopped again by stage 3, every frame
  signal->tag = "Greensignal";
  Frames(1);
  EXPECT_FALSE(front->IsRedSignal);
  EXPECT_FALSE(back->IsRedSignal);
  EXPECT_FALSE(BodyOf(back)->isKinematic);
  EXPECT_TRUE(LightsOff(back));
}

TEST_F(TrafficCarSenseTest, AnAiObjectWithoutTrafficCarIsNotAQueue) {
  TrafficCar* tc = Car("Car", {0, 0, 0});
  Signal(0, "Redsignal", 180);
  Frames(1);
  ASSERT_TRUE(tc->IsRedSignal);
  // A rival tagged AI ahead hides the signal and is no traffic car: plain release by stage 2.
  Block("Rival", {0, RayY(0), 10}, "AI", 0, {2, 2, 4});
  eng::Physics::SyncTransforms();
  Frames(1);
  EXPECT_FALSE(tc->IsRedSignal);
}

TEST_F(TrafficCarSenseTest, FollowingAMovingCarKeepsBrakeLightsOffButDragRising) {
  TrafficCar* front = Car("Front", {0, 0, 0});
  TrafficCar* back = Car("Back", {0, 0, -6.5f});  // nose probe 2 units from the front car's tail
  Frames(1);
  const float drag0 = 0.05f;
  EXPECT_FALSE(front->IsRedSignal);
  EXPECT_TRUE(back->Isslowdown);
  EXPECT_TRUE(LightsOff(back));  // stage 1 switched them on, stage 3 off again
  Frames(2);
  EXPECT_NEAR(BodyOf(back)->drag, drag0 + 45.f, 1e-3f);
}

TEST_F(TrafficCarSenseTest, PlayerAheadOfTheLeftProbeSlowsWithDragPerFrame) {
  TrafficCar* tc = Car("Car", {0, 0, 0});
  tc->IsShowLogs = true;
  GameObject* bus = Block("Bus", {-0.7f, RayY(0), kProbeZ + 4.f}, "Player", 0, {0.4f, 2, 1});
  Frames(1);
  EXPECT_TRUE(tc->Isslowdown);
  EXPECT_TRUE(LightsOn(tc));
  EXPECT_TRUE(Logged("Hit transform 111"));
  Frames(3);
  EXPECT_NEAR(BodyOf(tc)->drag, 0.05f + 4 * 15.f, 1e-3f);
  // The bus leaves: slowing ends, the brake lights stay on until a release.
  engine->DestroyImmediate(bus);
  Frames(1);
  EXPECT_FALSE(tc->Isslowdown);
  EXPECT_TRUE(LightsOn(tc));
  EXPECT_TRUE(Logged("Hit transform222 "));
  EXPECT_NEAR(BodyOf(tc)->drag, 0.05f + 4 * 15.f, 1e-3f);
}

TEST_F(TrafficCarSenseTest, WallAheadOfTheCentreProbeHidesACarAtTheSide) {
  TrafficCar* tc = Car("Car", {0, 0, 0});
  Block("Wall", {0, RayY(0), kProbeZ + 3.f}, "Untagged", 0, {0.4f, 2, 0.5f});
  Block("Other", {-0.7f, RayY(0), kProbeZ + 4.f}, "AI", 0, {0.4f, 2, 1});
  Frames(3);
  EXPECT_FALSE(tc->Isslowdown);
  EXPECT_TRUE(LightsOff(tc));
  EXPECT_NEAR(BodyOf(tc)->drag, 0.05f, 1e-4f);
}

struct HaltCase {
  const char* label;
  const char* name;
  const char* tag;
  bool trigger;
  bool halts;
};

class TrafficCarHaltTest : public TrafficCarSenseTest, public ::testing::WithParamInterface<HaltCase> {};

TEST_P(TrafficCarHaltTest, HaltsByTriggerNameAndObstacleTag) {
  const HaltCase& c = GetParam();
  TrafficCar* tc = Car("Car", {0, 0, 0});
  Frames(1);
  tc->Setwheelstatus(true);
  tc->Ismoving = true;
  Frames(5);
  if (c.trigger) Block(c.name, {0, 0.5f, 0}, c.tag, 0, {6, 4, 8}, true);
  else Block(c.name, {0, 0.55f, 2.f}, c.tag, 0, {1, 0.5f, 1});
  Frames(3);
  EXPECT_EQ(tc->Ismoving, !c.halts);
  if (c.halts && c.trigger) {
    EXPECT_TRUE(Logged("AI_TRIGGER...HIT.."));
    EXPECT_TRUE(tc->FrontLeftWheel->enabled());  // wheels stay on
  }
  if (c.halts && !c.trigger) {
    EXPECT_FALSE(tc->FrontLeftWheel->enabled());
    EXPECT_EQ(tc->FrontLeftWheel->radius, 0.f);
  }
  if (!c.halts) {
    EXPECT_FALSE(Logged("AI_TRIGGER...HIT.."));
  }
}

INSTANTIATE_TEST_SUITE_P(Volumes, TrafficCarHaltTest,
                         ::testing::Values(HaltCase{"NamedTrigger", "AI_TRIGGER", "Untagged", true, true},
                                           HaltCase{"TaggedTrigger", "Gate", "AI_TRIGGER", true, false},
                                           HaltCase{"TaggedObstacle", "Rock", "Obstacle", false, true},
                                           HaltCase{"NamedObstacle", "Obstacle", "Untagged", false, false}),
                         [](const ::testing::TestParamInfo<HaltCase>& i) { return std::string(i.param.label); });

TEST_F(TrafficCarSenseTest, TriggerHaltSetsTheDragToTen) {
  TrafficCar* tc = Car("Car", {0, 0, 0});
  Frames(1);
  tc->Ismoving = true;
  Block("AI_TRIGGER", {0, 0.5f, 0}, "Untagged", 0, {6, 4, 8}, true);
  // Step until the overlap is reported; later frames would let the driving step change the drag.
  for (int i = 0; i < 10 && tc->Ismoving; ++i) Frames(1);
  ASSERT_FALSE(tc->Ismoving);
  EXPECT_FLOAT_EQ(BodyOf(tc)->drag, 10.f);
}

TEST_F(TrafficCarSenseTest, ResetRestoresTheSetUpPoseAndBodyAfterAShortDelay) {
  TrafficCar* tc = Car("Car", {5, 0, 10}, 30.f);
  Frames(1);
  Seconds(2.1f);
  ASSERT_TRUE(tc->Ismoving);
  tc->transform()->SetPosition({50, 3, 50});
  tc->transform()->SetEulerAngles({10, 90, 0});
  BodyOf(tc)->SetVelocity({4, 0, 9});
  BodyOf(tc)->drag = 7.f;
  BodyOf(tc)->mass = 3.f;
  Signal(50, "Redsignal", 180);  // sensing goes on while the car has no body
  const double t0 = eng::Time::time;
  tc->Resetcar();
  EXPECT_FALSE(tc->FrontLeftWheel->enabled());
  Frames(1);
  EXPECT_EQ(BodyOf(tc), nullptr);
  while (!BodyOf(tc) && eng::Time::time - t0 < 1.0) Frames(1);
  eng::Rigidbody* b = BodyOf(tc);
  ASSERT_NE(b, nullptr);
  EXPECT_GE(eng::Time::time - t0, 0.05 - 1e-6);
  EXPECT_LT(eng::Time::time - t0, 0.05 + 2 * kStep);
  EXPECT_EQ(tc->transform()->localPosition, Vector3(5, 0, 10));
  EXPECT_NEAR(tc->transform()->localEulerAngles().y, 30.f, 1e-3f);
  EXPECT_NEAR(tc->transform()->localEulerAngles().x, 0.f, 1e-3f);
  EXPECT_EQ(b->velocity(), Vector3(0.f));
  EXPECT_FLOAT_EQ(b->drag, 0.05f);
  EXPECT_FLOAT_EQ(b->mass, 1100.f);
  EXPECT_EQ(tc->Speedofvehicle, 30.f);
  EXPECT_FALSE(tc->Ismoving);
  EXPECT_FALSE(tc->FrontLeftWheel->enabled());
  EXPECT_EQ(tc->RearRightWheel->radius, 0.f);
  // It stays put: nothing restarts it.
  Seconds(3.f);
  EXPECT_FALSE(tc->Ismoving);
}

// Put back behind the spot it drove to, the car's probes face its own hull there for a frame: that
// is no car ahead.
TEST_F(TrafficCarSenseTest, ResetCarIsNotSlowedByItsOwnHullAtItsOldPose) {
  GameObject* container = Container({{"A", {0, 0, 200}}, {"B", {0, 0, 400}}, {"C", {0, 0, 600}}});
  TrafficCar* tc = Car("Car", {0, 0, 0}, 0.f, container);
  Frames(1);
  Seconds(2.1f);
  ASSERT_TRUE(tc->Ismoving);
  // Its old hull, 2.1 units either side of its centre, lies ahead of the set-up probe within 5 units.
  for (int i = 0; i < 600 && tc->transform()->position().z < 6.f; ++i) Frames(1);
  ASSERT_GT(tc->transform()->position().z, 6.f);
  ASSERT_LT(tc->transform()->position().z, 8.f);
  tc->transform()->SetPosition({0, 0, 6.5f});  // exactly where the hull ends 4.4 units ahead of the probe
  tc->Resetcar();
  while (!BodyOf(tc)) Frames(1);
  Frames(1);
  EXPECT_FALSE(tc->Isslowdown);
  EXPECT_FLOAT_EQ(BodyOf(tc)->drag, 0.05f);
  EXPECT_TRUE(LightsOff(tc));
}

TEST_F(TrafficCarSenseTest, ForcePushLastsAboutSixtyOneHundredthsAndEndsStill) {
  for (float dir : {1.f, -1.f}) {
    TrafficCar* tc = Car("Car", {0, 30, 0});  // in the air: no ground friction on the push
    Frames(1);
    const double t0 = eng::Time::time;
    tc->StartRoutine(tc->foreceapply(0.f, dir));
    float maxForward = 0.f, side = 0.f;
    while (engine->runningRoutineCount() > 0 && eng::Time::time - t0 < 2.0) {
      Frames(1);
      maxForward = std::max(maxForward, BodyOf(tc)->velocity().z);
      if (eng::Time::time - t0 < 0.5) side = BodyOf(tc)->velocity().x;
    }
    const double elapsed = eng::Time::time - t0;
    EXPECT_GE(elapsed, 0.61 - 1e-6) << dir;
    EXPECT_LT(elapsed, 0.61 + 2 * kStep) << dir;
    EXPECT_GT(maxForward, 50.f) << dir;  // 4500 × mass for one step: 90 units/s
    EXPECT_GT(side * dir, 10.f) << dir;
    EXPECT_EQ(BodyOf(tc)->velocity(), Vector3(0.f)) << dir;
    engine->DestroyImmediate(tc->gameObject());
  }
}

TEST_F(TrafficCarSenseTest, SidePushAndTimedSlowdown) {
  TrafficCar* tc = Car("Car", {0, 30, 0}, 90.f);  // right axis along -z
  Frames(1);
  tc->StartRoutine(tc->Sideforce(500.f));
  Frames(4);
  EXPECT_LT(BodyOf(tc)->velocity().z, -5.f);
  EXPECT_NEAR(BodyOf(tc)->velocity().x, 0.f, 0.5f);

  tc->StartRoutine(tc->Slowdownvehicle());
  EXPECT_TRUE(tc->Isslowdown);
  EXPECT_FLOAT_EQ(BodyOf(tc)->drag, 10.f);
  Seconds(1.6f);
  EXPECT_FALSE(tc->Isslowdown);
  EXPECT_EQ(engine->runningRoutineCount(), 0u);
  tc->Isslowdown = true;
  tc->Slowdownfalse();
  EXPECT_FALSE(tc->Isslowdown);
}

}  // namespace
