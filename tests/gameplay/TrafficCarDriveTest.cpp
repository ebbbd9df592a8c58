// Traffic car driving: set-up and the delayed start, waypoint lists and their advance, the speed law,
// the boost and its end, the pause rule.
#include <gtest/gtest.h>

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "tests/gameplay/TrafficCarFixture.h"

namespace {

using eng::Vector3;

// Most tests here call GetWaypointsAI and set Ismoving themselves, which skips the two-second
// delay, and then run DriveStep by hand to see the effect of a single step.
class TrafficCarDriveTest : public TrafficCarFixture {
 protected:
  // Moves the car onto its current target and runs one driving step; returns the visited names.
  std::vector<std::string> Targets(TrafficCar* tc, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) {
      // The target is read before the step, so the first name returned is the one current at the
      // call, and the target chosen by the last step is not in the list.
      GameObject* wp = tc->waypoints[tc->currentWaypoint].get();
      out.push_back(wp->name);
      // Standing exactly on the waypoint puts the distance at zero, within the advance range, so
      // each step moves on by one entry.
      tc->transform()->SetPosition(wp->transform()->position());
      tc->DriveStep();
    }
    return out;
  }
};

TEST_F(TrafficCarDriveTest, SetUpParksTheCarThenStartsDrivingTwoSecondsLater) {
  Ground();
  GameObject* engineSound = Make("EngineSound");
  GameObject* siren = Make("Siren");
  TrafficCar* tc = Car("Car", {0, 0, 0});
  tc->Thisaudio = engineSound->AddComponent<eng::AudioSource>();
  tc->Siresound = siren->AddComponent<eng::AudioSource>();
  tc->Vehiclesound = eng::AudioClip::Find("engine");
  tc->Sirensoundclip = eng::AudioClip::Find("siren");
  tc->vehicleCenterOfMass = -0.4f;
  // One light is lit beforehand, so the check that both are off proves that set-up switches them
  // off.
  tc->Brakelights[0]->set_enabled(true);
  Frames(1);

  EXPECT_FALSE(tc->Ismoving);
  EXPECT_TRUE(tc->Isgrounded);
  EXPECT_TRUE(LightsOff(tc));
  EXPECT_FLOAT_EQ(BodyOf(tc)->centerOfMass().y, -0.4f);
  EXPECT_EQ(BodyOf(tc)->interpolation, eng::RigidbodyInterpolation::Interpolate);
  // While parked, the wheels are disabled and have radius zero. One front and one rear wheel on
  // opposite sides stand for all four.
  for (eng::WheelCollider* w : {tc->FrontLeftWheel.get(), tc->RearRightWheel.get()}) {
    EXPECT_FALSE(w->enabled());
    EXPECT_EQ(w->radius, 0.f);
    EXPECT_EQ(w->gameObject()->layer, 14);
  }
  // Cars are on layer 13 and their wheels are moved to 14, so layer 8 still meets the hull but
  // passes through the wheels.
  EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(8, 13));
  EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(8, 14));
  eng::AudioSource* a = tc->Thisaudio.get();
  EXPECT_TRUE(a->isPlaying && a->loop);
  EXPECT_EQ(a->clip.get(), eng::AudioClip::Find("engine"));
  EXPECT_FLOAT_EQ(a->volume, 0.75f);
  EXPECT_EQ(a->minDistance, 20.f);
  EXPECT_EQ(a->maxDistance, 25.f);
  EXPECT_EQ(a->dopplerLevel, 0.f);
  eng::AudioSource* s = tc->Siresound.get();
  EXPECT_TRUE(s->isPlaying && s->loop);
  EXPECT_FLOAT_EQ(s->volume, 0.15f);
  EXPECT_EQ(s->minDistance, 15.f);
  EXPECT_EQ(s->maxDistance, 20.f);
  EXPECT_TRUE(Logged("Start...."));

  // One frame plus 1.9 seconds stays short of the two-second delay, and the further 0.15 goes past
  // it.
  Seconds(1.9f);
  EXPECT_FALSE(tc->Ismoving);
  Seconds(0.15f);
  EXPECT_TRUE(tc->Ismoving);
  EXPECT_TRUE(tc->FrontLeftWheel->enabled());
  // Starting sets the radius to 0.75 and does not bring back the 0.35 the fixture gave the wheel.
  EXPECT_EQ(tc->FrontLeftWheel->radius, 0.75f);
  EXPECT_TRUE(Logged("Move Now...."));
  EXPECT_TRUE(Logged("GetWaypointsAI......... "));

  tc->Muteallsounds();
  EXPECT_TRUE(a->isPaused());
  EXPECT_TRUE(s->isPaused());
}

TEST_F(TrafficCarDriveTest, MissingSoundSourcesAndBodyAreSkipped) {
  TrafficCar* tc = Car("Car", {0, 0, 0});
  // The body goes before the first frame, so set-up itself has to cope without it.
  engine->DestroyImmediate(BodyOf(tc));
  Frames(1);
  EXPECT_FALSE(tc->Isgrounded);  // no body: the wheel switch does nothing
  EXPECT_TRUE(tc->FrontLeftWheel->enabled());
  tc->Ismoving = true;
  tc->DriveStep();
  // Neither sound source was assigned, so this call has nothing to pause and must simply return.
  tc->Muteallsounds();
  EXPECT_EQ(tc->FrontLeftWheel->steerAngle, 0.f);
}

// One waypoint list and the visits it should give. Names in children follow the container's order,
// while startIndex counts in the list the car builds, which is reversed for two-way traffic.
struct OrderCase {
  const char* label;
  std::vector<std::string> children;
  bool twoWay;
  const char* rayHits;  // name of a "Waypoint" block ahead of the probe, "" for none
  std::vector<std::string> expected;
  int startIndex;  // of the list, after the ray
};

class TrafficCarOrderTest : public TrafficCarDriveTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(TrafficCarOrderTest, TargetsRunThroughTheListButNeverTheLastEntry) {
  const OrderCase& c = GetParam();
  std::vector<std::pair<std::string, Vector3>> pts;
  // Neighbours are 100 units apart, far more than the advance range of fifteen, so a car standing
  // on one waypoint cannot count as having reached the next.
  for (size_t i = 0; i < c.children.size(); ++i) pts.push_back({c.children[i], Vector3(100.f * i, 0, 500)});
  GameObject* container = Container(pts);
  TrafficCar* tc = Car("Car", {0, 0, -300}, 0.f, container);
  tc->Istwoway = c.twoWay;
  // The block stands 20 units ahead of the car's origin at probe height, so the forward ray meets
  // it. It lends its name to the search and is not itself in the container.
  if (*c.rayHits) Block(c.rayHits, {0, RayY(0), -280}, "Waypoint");
  Frames(1);
  tc->GetWaypointsAI();
  tc->Ismoving = true;
  // The last entry stays in the list although advancing never selects it. It can still be the
  // target when the ray picks it.
  ASSERT_EQ(tc->waypoints.size(), c.children.size());
  EXPECT_EQ(tc->currentWaypoint, c.startIndex);
  EXPECT_EQ(Targets(tc, static_cast<int>(c.expected.size())), c.expected);
}

// An advance that would land on the last entry goes back to index 0. In RayPicksAMiddleEntry the
// two-way list is D, C, B, A, so B is index 2; the next index would be 3, the last, so the car
// goes to D, then C, then B. In the duplicate cases the lowest match in the built list wins: A, B,
// X, B, E reversed is E, B, X, B, A, so index 1 is the later child.
INSTANTIATE_TEST_SUITE_P(
    Lists, TrafficCarOrderTest,
    ::testing::Values(
        OrderCase{"OneWay", {"A", "B", "C", "D"}, false, "", {"A", "B", "C", "A", "B", "C", "A"}, 0},
        OrderCase{"TwoWay", {"A", "B", "C", "D"}, true, "", {"D", "C", "B", "D", "C", "B", "D"}, 0},
        OrderCase{"RayPicksTheLastEntry", {"A", "B", "C", "D"}, false, "D", {"D", "A", "B", "C", "A"}, 3},
        OrderCase{"RayPicksAMiddleEntry", {"A", "B", "C", "D"}, true, "B", {"B", "D", "C", "B"}, 2},
        OrderCase{"DuplicateNameTakesTheLowerIndex", {"A", "B", "B", "D"}, false, "B", {"B", "B", "A"}, 1},
        OrderCase{"DuplicateNameTwoWayTakesTheLaterChild", {"A", "B", "X", "B", "E"}, true, "B", {"B", "X", "B", "E"}, 1},
        OrderCase{"UntaggedOrUnknownNameKeepsTheIndex", {"A", "B", "C", "D"}, false, "Q", {"A", "B"}, 0}),
    [](const ::testing::TestParamInfo<OrderCase>& i) { return std::string(i.param.label); });

TEST_F(TrafficCarDriveTest, RayOnAnUntaggedObjectLeavesTheEditorIndex) {
  GameObject* container = Container({{"A", {0, 0, 100}}, {"B", {0, 0, 200}}, {"C", {0, 0, 300}}});
  TrafficCar* tc = Car("Car", {0, 0, 0}, 0.f, container);
  // A value other than zero, so that an index left alone can be told from one reset to the start.
  tc->currentWaypoint = 1;
  Block("A", {0, RayY(0), 20});  // right name, no tag
  Frames(1);
  tc->GetWaypointsAI();
  EXPECT_EQ(tc->currentWaypoint, 1);
}

TEST_F(TrafficCarDriveTest, AdvanceNeedsLessThanFifteenUnits) {
  GameObject* container = Container({{"A", {0, 0, 100}}, {"B", {0, 0, 200}}, {"C", {0, 0, 300}}});
  TrafficCar* tc = Car("Car", {0, 0, 85}, 0.f, container);
  Frames(1);
  tc->GetWaypointsAI();
  tc->Ismoving = true;
  // The waypoint is at z = 100 and the car at 85, exactly 15 apart, which is not yet near enough.
  // At 85.01 the distance is 14.99 and the index moves on.
  tc->DriveStep();
  EXPECT_EQ(tc->currentWaypoint, 0);
  tc->transform()->SetPosition({0, 0, 85.01f});
  tc->DriveStep();
  EXPECT_EQ(tc->currentWaypoint, 1);
}

TEST_F(TrafficCarDriveTest, SteeringFollowsTheBearingAndIgnoresHeight) {
  // Waypoint 45 degrees to the right and far above: the height is flattened away.
  GameObject* container = Container({{"A", {100, 80, 100}}, {"B", {0, 0, 500}}});
  TrafficCar* tc = Car("Car", {0, 0, 0}, 0.f, container);
  Frames(1);
  tc->GetWaypointsAI();
  tc->Ismoving = true;
  tc->DriveStep();
  // Flattened, the direction is (100, 100) with length 141.4, so the steer value is 100 / 141.4 =
  // 0.707 and the front wheels turn 12 * 0.707 = 8.49 degrees. With the height of 80 counted, the
  // value would be about 0.615.
  EXPECT_NEAR(tc->inputSteerValue(), std::sqrt(0.5f), 1e-4f);
  EXPECT_NEAR(tc->FrontLeftWheel->steerAngle, 12.f * std::sqrt(0.5f), 1e-3f);
  EXPECT_NEAR(tc->FrontRightWheel->steerAngle, 12.f * std::sqrt(0.5f), 1e-3f);
  EXPECT_EQ(tc->RearLeftWheel->steerAngle, 0.f);
}

TEST_F(TrafficCarDriveTest, EmptyContainerGivesNoTarget) {
  GameObject* container = Make("Empty");
  TrafficCar* tc = Car("Car", {0, 0, 0}, 0.f, container);
  tc->currentWaypoint = 3;
  Frames(1);
  tc->GetWaypointsAI();
  tc->Ismoving = true;
  tc->DriveStep();
  EXPECT_TRUE(tc->waypoints.empty());
  // The index is left as it was, although it points past the end of an empty list. DriveStep
  // therefore has to check the list before using the index.
  EXPECT_EQ(tc->currentWaypoint, 3);
  EXPECT_EQ(tc->inputSteerValue(), 0.f);
  EXPECT_EQ(tc->FrontLeftWheel->motorTorque, 5000.f);  // the throttle still runs
}

// The wheels are given a torque of 123 that the car does not set itself: 123 afterwards means the
// step left the throttle alone, 5000 means it applied it.
struct SpeedCase {
  const char* label;
  float speed;
  bool slowdown;
  float dragBefore;
  float dragAfter;
  float torqueAfter;  // wheels start at 123
};

class TrafficCarSpeedTest : public TrafficCarDriveTest, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(TrafficCarSpeedTest, DragFollowsTheSpeedOncePerStep) {
  const SpeedCase& c = GetParam();
  // The waypoints are far ahead in a straight line, so neither an advance nor a turn interferes
  // with the speed check.
  GameObject* container = Container({{"A", {0, 0, 1000}}, {"B", {0, 0, 2000}}});
  TrafficCar* tc = Car("Car", {0, 5, 0}, 0.f, container);
  Frames(1);
  tc->GetWaypointsAI();
  tc->Ismoving = true;
  tc->Isslowdown = c.slowdown;
  eng::Rigidbody* b = BodyOf(tc);
  b->SetVelocity({0, 0, c.speed});
  b->drag = c.dragBefore;
  for (eng::WheelCollider* w : {tc->FrontLeftWheel.get(), tc->FrontRightWheel.get(), tc->RearLeftWheel.get(),
                                tc->RearRightWheel.get()})
    w->motorTorque = 123.f;
  tc->DriveStep();
  EXPECT_FLOAT_EQ(b->drag, c.dragAfter);
  for (eng::WheelCollider* w : {tc->FrontLeftWheel.get(), tc->RearRightWheel.get()})
    EXPECT_EQ(w->motorTorque, c.torqueAfter);
}

// Below 30 the drag is set to 2 and the throttle applied. From 30 upwards the drag grows by 1 per
// step, 7 to 8 or 0.5 to 1.5, and the torque is not touched. With Isslowdown set, a slow car keeps
// its drag of 40 but still gets the throttle.
INSTANTIATE_TEST_SUITE_P(Law, TrafficCarSpeedTest,
                         ::testing::Values(SpeedCase{"Slow", 20.f, false, 7.f, 2.f, 5000.f},
                                           SpeedCase{"ExactlyThirtyIsFast", 30.f, false, 7.f, 8.f, 123.f},
                                           SpeedCase{"Fast", 45.f, false, 0.5f, 1.5f, 123.f},
                                           SpeedCase{"SlowingKeepsItsDrag", 20.f, true, 40.f, 40.f, 5000.f}),
                         [](const ::testing::TestParamInfo<SpeedCase>& i) { return std::string(i.param.label); });

TEST_F(TrafficCarDriveTest, DragRisesOncePerFrameWhileFast) {
  GameObject* container = Container({{"A", {0, 0, 10000}}, {"B", {0, 0, 20000}}});
  TrafficCar* tc = Car("Car", {0, 50, 0}, 0.f, container);
  Frames(1);
  tc->GetWaypointsAI();
  tc->Ismoving = true;
  eng::Rigidbody* b = BodyOf(tc);
  // There is no ground in this test, so gravity is switched off to keep the car from falling.
  b->useGravity = false;
  b->drag = 0.f;
  // Held fast each frame: the rise counts frames, whatever the frame's length.
  for (int i = 0; i < 5; ++i) {
    // The speed is restored each frame because the growing drag slows the car, and below 30 the
    // drag would drop to 2 instead of rising. Five frames of two different lengths must give
    // exactly 5.
    b->SetVelocity({0, 0, 40});
    engine->Step(i % 2 ? 1.f / 30.f : 1.f / 120.f);
  }
  EXPECT_FLOAT_EQ(b->drag, 5.f);
}

TEST_F(TrafficCarDriveTest, SlowTimeScaleStopsSteeringAndThrottle) {
  for (float scale : {0.f, 0.5f}) {
    GameObject* container = Container({{"A", {100, 0, 100}}, {"B", {0, 0, 500}}});
    TrafficCar* tc = Car("Car", {0, 0, 0}, 0.f, container);
    Frames(1);
    tc->GetWaypointsAI();
    tc->Ismoving = true;
    eng::Time::timeScale = scale;
    // A running step at this low speed would set the drag to 2, so an unchanged 9 shows that the
    // speed law was skipped too.
    BodyOf(tc)->drag = 9.f;
    tc->DriveStep();
    EXPECT_EQ(tc->FrontLeftWheel->steerAngle, 0.f) << scale;
    EXPECT_EQ(tc->FrontLeftWheel->motorTorque, 0.f) << scale;
    EXPECT_EQ(BodyOf(tc)->drag, 9.f) << scale;
    eng::Time::timeScale = 1.f;
    // Removes the first car and its waypoints, since the second round places new ones at the same
    // spots.
    engine->DestroyImmediate(tc->gameObject());
    engine->DestroyImmediate(container);
  }
}

TEST_F(TrafficCarDriveTest, BoostRaisesTheThrottleForThreeSecondsAndLeavesItFiveLower) {
  Ground();
  GameObject* container = Container({{"A", {0, 0, 1000}}, {"B", {0, 0, 2000}}});
  TrafficCar* tc = Car("Car", {0, 0, 0}, 0.f, container);
  tc->Thisaudio = Make("Sound")->AddComponent<eng::AudioSource>();
  Frames(1);
  // Turned down first, so the later 0.75 must come from the boost and not from set-up.
  tc->Thisaudio->volume = 0.2f;
  // Called while the car is still parked: it starts the car at once, without waiting for the
  // delayed start.
  tc->MoveAIenemyCar();
  EXPECT_TRUE(tc->Ismoving);
  EXPECT_TRUE(tc->FrontLeftWheel->enabled());
  EXPECT_EQ(tc->Speedofvehicle, 40.f);
  EXPECT_EQ(tc->RearLeftWheel->mass, 1500.f);
  EXPECT_FLOAT_EQ(tc->Thisaudio->volume, 0.75f);
  EXPECT_TRUE(tc->IsInvoking("Harnnow"));
  EXPECT_TRUE(tc->IsInvoking("StopAllIndicators"));
  Seconds(2.9f);
  EXPECT_EQ(tc->Speedofvehicle, 40.f);
  // A Speedofvehicle of 40 gives four times the 5000 torque seen in the slow speed case.
  EXPECT_EQ(tc->FrontLeftWheel->motorTorque, 20000.f);
  Seconds(0.2f);
  // The boost ends between 2.9 and 3.1 seconds. It leaves the speed at 5 and takes the wheel mass
  // from 1500 to 1000.
  EXPECT_EQ(tc->Speedofvehicle, 5.f);
  EXPECT_EQ(tc->RearLeftWheel->mass, 1000.f);
  EXPECT_TRUE(tc->IsInvoking("Harnnow"));  // repeats until the car goes
}

TEST_F(TrafficCarDriveTest, SpaceKeyRestartsAHaltedCar) {
  Ground();
  GameObject* container = Container({{"A", {0, 0, 1000}}, {"B", {0, 0, 2000}}});
  TrafficCar* tc = Car("Car", {0, 0, 0}, 0.f, container);
  Frames(1);
  EXPECT_FALSE(tc->Ismoving);
  // Two frames in all have run when the result is checked, far less than the delayed start needs,
  // so the key is what sets the car moving.
  eng::Input::SetKey(eng::KeyCode::Space, true);
  Frames(1);
  eng::Input::SetKey(eng::KeyCode::Space, false);
  EXPECT_TRUE(tc->Ismoving);
  EXPECT_TRUE(tc->FrontLeftWheel->enabled());
  // The restart also builds the waypoint list, which this test never asks for itself.
  EXPECT_EQ(tc->waypoints.size(), 2u);
}

TEST_F(TrafficCarDriveTest, DrivesToItsWaypointsOnTheGround) {
  Ground();
  GameObject* container = Container({{"A", {0, 0, 60}}, {"B", {40, 0, 120}}, {"C", {0, 0, 400}}});
  TrafficCar* tc = Car("Car", {0, 0.5f, 0}, 0.f, container);
  // Long enough for the delayed start to happen by itself, as nothing here sets Ismoving or loads
  // the waypoints.
  Seconds(2.1f);
  ASSERT_TRUE(tc->Ismoving);
  int advances = 0;
  for (int last = tc->currentWaypoint, f = 0; f < 1200; ++f) {
    Frames(1);
    // Counts changes of the index and not its value, because with three waypoints it runs 0, 1, 0
    // and never climbs to 2.
    if (tc->currentWaypoint != last) ++advances;
    last = tc->currentWaypoint;
  }
  EXPECT_GE(advances, 2);  // A, then B, then back to A
  // The top of the ground is at y = 0, so a car below -0.5 has fallen through it.
  EXPECT_GT(tc->transform()->position().y, -0.5f);
}

}  // namespace
