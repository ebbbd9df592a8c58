// The vehicle package: the player's car controller, the AI car controller, the mobile controls, the
// drive gates, the follow camera and the path mover.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "platform/vehicle/AiCarController.h"
#include "platform/vehicle/CarController.h"
#include "platform/vehicle/DriveGate.h"
#include "platform/vehicle/FollowCamera.h"
#include "platform/vehicle/MobileControls.h"
#include "platform/vehicle/PathMover.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

// Steps cars, on-screen controls, a follow camera and a path mover through simulated time and
// checks where they end up. The fixture lays a flat ground with its top at y = 0, and Car builds a
// wheeled body to which each test adds the controller it wants. Key state, the drive gates and the
// camera's target hook are shared by the whole program, so tests release the keys they hold and
// TearDown clears the hooks. AiVehicleTest adds a track and a loop that records the waypoints a
// car heads for.
class VehicleTest : public test::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    GameObject* ground = Make("Ground");
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->size = Vector3(600, 1, 600);
  }
  void TearDown() override {
    // Hooks set by a test may capture its local variables by reference, and those are gone by now.
    // Clearing the hooks before the base teardown keeps anything that runs there from calling
    // them.
    DriveGate::playerDriveBlocked = nullptr;
    DriveGate::aiDriveBlocked = nullptr;
    FollowCamera::findTarget = nullptr;
    TestWorld::TearDown();
  }
  // A 1000 kg car on four wheels; wheel colliders left for the controller to find.
  GameObject* Car(const Vector3& at, float yaw = 0.f) {
    // The given point is on the ground. The body starts 0.6 above it, so wheels of radius 0.4
    // begin with their lowest point 0.2 clear and drop onto the ground in the first moments.
    GameObject* car = Make("Car");
    car->transform()->SetPosition(at + Vector3(0, 0.6f, 0));
    car->transform()->SetEulerAngles(Vector3(0, yaw, 0));
    auto* hull = car->AddComponent<BoxCollider>();
    hull->size = Vector3(2, 1, 4);
    // The hull's underside is at 0.3 - 0.5 = -0.2 from the body's origin, above the wheels' lowest
    // point at -0.4, so the car stands on its wheels and not on the box.
    hull->center = Vector3(0, 0.3f, 0);
    car->AddComponent<Rigidbody>()->mass = 1000.f;
    // Listed rear first so that the controller has to sort them.
    for (Vector3 p : {Vector3(1, 0, -1.5f), Vector3(-1, 0, -1.5f), Vector3(1, 0, 1.5f), Vector3(-1, 0, 1.5f)}) {
      // All four wheels share one name, so only their local positions tell front from rear and
      // left from right.
      GameObject* w = Make("Wheel", car->transform());
      w->transform()->localPosition = p;
      w->AddComponent<WheelCollider>()->radius = 0.4f;
    }
    return car;
  }
  static float Kmh(GameObject* car) {
    // Projecting the velocity on the forward direction leaves sideways sliding out and makes
    // reversing negative, which the wall test relies on. The factor 3.6 turns metres per second
    // into km/h, so 10 m/s reads as 36.
    return glm::dot(car->GetComponent<Rigidbody>()->velocity(), car->transform()->forward()) * 3.6f;
  }
  static void Hold(KeyCode k, bool down) { Input::SetKey(k, down); }
};

// --- the player's car ------------------------------------------------------------------------

TEST_F(VehicleTest, HeldThrottleAcceleratesUpToMaxSpeedAndTheBrakeStops) {
  GameObject* car = Car(Vector3(0, 0, 0));
  auto* cc = car->AddComponent<CarController>();
  cc->maxSpeed = 60.f;
  Seconds(1.f);
  Hold(KeyCode::Up, true);
  Seconds(2.f);
  const float early = cc->speed();
  EXPECT_GT(early, 15.f);
  Seconds(8.f);
  EXPECT_GT(cc->speed(), 50.f);
  EXPECT_LT(cc->speed(), 64.f);  // the motor stops pulling at max speed
  EXPECT_NEAR(car->transform()->position().x, 0.f, 1.f);
  // Sixty metres in ten seconds is an average of 21.6 km/h, well within reach of a car that gets
  // past 50.
  EXPECT_GT(car->transform()->position().z, 60.f);

  Hold(KeyCode::Up, false);
  Hold(KeyCode::Down, true);
  Seconds(0.5f);
  EXPECT_GT(cc->brakeInput, 0.5f);
  Seconds(4.f);
  // Stopped, then reversing slowly while the brake key stays down.
  EXPECT_LT(cc->speed(), 0.f);
  // Reversing has its own limit; the extra 3 allows for a slight overshoot.
  EXPECT_GT(cc->speed(), -cc->reverseSpeed - 3.f);
  Hold(KeyCode::Down, false);
}

TEST_F(VehicleTest, WheelsAreFoundAndSortedWhenNotSet) {
  GameObject* car = Car(Vector3(0, 0, 0));
  car->AddComponent<CarController>();
  Hold(KeyCode::Right, true);
  Seconds(0.5f);
  // The rear wheels come first among the children, so a controller that took them in that order
  // would steer the rear pair and fail both checks.
  for (auto* w : car->GetComponentsInChildren<WheelCollider>()) {
    const bool front = w->transform()->localPosition.z > 0.f;
    if (front) EXPECT_GT(w->steerAngle, 5.f);
    else EXPECT_EQ(w->steerAngle, 0.f);
  }
  Hold(KeyCode::Right, false);
}

TEST_F(VehicleTest, SteeringRightTurnsTheCarRight) {
  GameObject* car = Car(Vector3(0, 0, 0));
  car->AddComponent<CarController>();
  Seconds(0.5f);
  Hold(KeyCode::Up, true);
  Hold(KeyCode::D, true);
  Seconds(3.f);
  EXPECT_GT(car->transform()->position().x, 2.f);
  const float yaw = car->transform()->eulerAngles().y;
  // The two bounds together reject a left turn, whether it reads as a negative yaw or as one just
  // under 360.
  EXPECT_GT(yaw, 15.f);
  EXPECT_LT(yaw, 270.f);
  Hold(KeyCode::Up, false);
  Hold(KeyCode::D, false);
}

TEST_F(VehicleTest, BoostPushesThenFades) {
  GameObject* a = Car(Vector3(-10, 0, 0));
  GameObject* b = Car(Vector3(10, 0, 0));
  auto* plain = a->AddComponent<CarController>();
  auto* boosted = b->AddComponent<CarController>();
  // With a fade time of one second, full boost is down to about 0.5 after half a second and has to
  // be exactly 0 after 1.1 seconds.
  plain->boostFadeTime = boosted->boostFadeTime = 1.f;
  Seconds(0.5f);
  boosted->boostInput = 1.f;  // a booster pad gives full boost
  Seconds(0.5f);
  EXPECT_GT(boosted->boostInput, 0.3f);
  EXPECT_LT(boosted->boostInput, 0.7f);
  // No key is held and the cars are built alike, so the difference in speed comes from the boost
  // alone.
  EXPECT_GT(boosted->speed(), plain->speed() + 5.f);
  Seconds(0.6f);
  EXPECT_EQ(boosted->boostInput, 0.f);
  // LeftShift holds full boost.
  Hold(KeyCode::LeftShift, true);
  Seconds(0.2f);
  EXPECT_EQ(boosted->boostInput, 1.f);
  Hold(KeyCode::LeftShift, false);
}

TEST_F(VehicleTest, PlayerGateStopsAllDriving) {
  GameObject* car = Car(Vector3(0, 0, 0));
  auto* cc = car->AddComponent<CarController>();
  Seconds(0.5f);
  Hold(KeyCode::Up, true);
  Seconds(1.f);
  // The rest of the test compares against a rolling car, so it stops here if the car never got
  // going.
  ASSERT_GT(cc->speed(), 5.f);
  bool blocked = true;
  // The hook reads the local flag by reference, so the test can lift the gate later just by
  // changing the flag.
  DriveGate::playerDriveBlocked = [&] { return blocked; };
  Seconds(0.1f);
  for (auto* w : car->GetComponentsInChildren<WheelCollider>()) EXPECT_EQ(w->motorTorque, 0.f);
  const float z = car->transform()->position().z;
  const float coasting = cc->speed();
  cc->boostInput = 1.f;
  Seconds(1.f);
  EXPECT_EQ(cc->boostInput, 1.f);  // not even the inputs are read, and no boost is given
  EXPECT_LE(cc->speed(), coasting);
  blocked = false;
  Seconds(1.f);
  // The key is still held, so driving resumes without a new press. The distance counts from
  // shortly after the gate closed and includes the coasting.
  EXPECT_GT(car->transform()->position().z, z + 5.f);
  Hold(KeyCode::Up, false);
}

TEST_F(VehicleTest, MobileControlsDriveTheCar) {
  GameObject* car = Car(Vector3(0, 0, 0));
  auto* cc = car->AddComponent<CarController>();
  // The controls sit on an object of their own and the test never links them to the car; their
  // values still have to arrive in the car's inputs.
  auto* mc = Make("Controls")->AddComponent<MobileControls>();
  Seconds(0.5f);
  mc->SetGas(true);
  // Full lock is 270 degrees, so 135 gives a steer of 0.5.
  mc->SetSteeringWheel(135.f);  // half of the wheel's turn
  Seconds(0.5f);
  EXPECT_EQ(cc->throttleInput, 1.f);
  EXPECT_NEAR(cc->steerInput, 0.5f, 1e-4f);
  Seconds(2.f);
  EXPECT_GT(cc->speed(), 15.f);
  mc->SetGas(false);
  mc->SetBrake(true);
  Seconds(0.1f);
  EXPECT_EQ(cc->brakeInput, 1.f);
  EXPECT_EQ(cc->throttleInput, 0.f);
}

struct SteerCase {
  int type;
  bool tilt, wheel;
};

TEST_F(VehicleTest, ControlTypesSetTiltAndSteeringWheel) {
  auto* mc = Make("Controls")->AddComponent<MobileControls>();
  // One object goes through all the types in turn, so each switch must also clear the flag set by
  // the one before: type 2 has to turn tilt off again.
  for (const SteerCase& c : {SteerCase{0, false, false}, SteerCase{1, true, false}, SteerCase{2, false, true}}) {
    mc->SetControlType(c.type);
    EXPECT_EQ(mc->useTilt, c.tilt);
    EXPECT_EQ(mc->useSteeringWheel, c.wheel);
    EXPECT_EQ(mc->controlType(), c.type);
  }
}

TEST_F(VehicleTest, EachControlTypeProducesItsSteer) {
  auto* mc = Make("Controls")->AddComponent<MobileControls>();
  // Buttons ramp towards full lock and back.
  mc->SetControlType(0);
  mc->SetRight(true);
  Frames(6);  // 0.1 s at 4 per second
  EXPECT_NEAR(mc->steer(), 0.4f, 0.02f);
  // At 4 per second, 0.6 s would add up to 2.4, so the exact 1 shows that the ramp is capped.
  Seconds(0.5f);
  EXPECT_EQ(mc->steer(), 1.f);
  mc->SetRight(false);
  mc->SetLeft(true);
  // Going from 1 to -1 covers 2 units and takes half a second, so a full second also tests the cap
  // on the left side.
  Seconds(1.f);
  EXPECT_EQ(mc->steer(), -1.f);
  mc->SetLeft(false);
  Seconds(0.5f);
  // The way back takes 0.25 s and must stop at exactly zero instead of swinging past it.
  EXPECT_EQ(mc->steer(), 0.f);
  // Tilt follows the sideways tilt of the device.
  mc->SetControlType(1);
  Input::acceleration = Vector3(0.25f, 0, 0);
  Frames(1);
  // A sideways reading of 0.25 gives a steer of 0.5, a factor of two; the reading of -3 below
  // would give -6 and is held to -1.
  EXPECT_NEAR(mc->steer(), 0.5f, 1e-5f);
  Input::acceleration = Vector3(-3, 0, 0);
  Frames(1);
  EXPECT_EQ(mc->steer(), -1.f);
  // The reading is shared state, so it is put back to zero before the next control type is tried.
  Input::acceleration = Vector3(0.f);
  // A steering wheel let go turns back to the centre.
  mc->SetControlType(2);
  mc->SetSteeringWheel(-270.f);
  Frames(1);
  EXPECT_EQ(mc->steer(), -1.f);
  mc->ReleaseSteeringWheel();
  Seconds(0.25f);
  // Half the way back in a quarter of a second means the whole return takes about 0.5 s; the
  // further half second then checks that it rests at the centre.
  EXPECT_NEAR(mc->steer(), -0.5f, 0.05f);
  Seconds(0.5f);
  EXPECT_EQ(mc->steer(), 0.f);
}

// --- AI cars ---------------------------------------------------------------------------------

class AiVehicleTest : public VehicleTest {
 protected:
  // An L-shaped track: three points north, then two east.
  Transform* Track(const std::string& name = "Waypoints") {
    // Tests that keep the default name never hand the track over with SetWaypoints, so the
    // controller has to find it by itself. A track under another name is passed explicitly.
    GameObject* c = Make(name);
    const Vector3 pts[] = {{0, 0, 20}, {0, 0, 40}, {0, 0, 60}, {25, 0, 75}, {50, 0, 75}};
    int i = 0;
    for (const Vector3& p : pts) {
      // The order of the children decides the waypoint index, not the name: other tests call every
      // waypoint WP.
      GameObject* w = Make("WP" + std::to_string(i++), c->transform());
      w->transform()->SetPosition(p);
    }
    return c->transform();
  }
  // Runs until the controller finishes, recording each new target.
  std::vector<int> Drive(AiCarController* ai, float seconds) {
    std::vector<int> seen;
    // The time limit, at 60 frames a second, makes a car that never arrives fail its test instead
    // of hanging it.
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      Frames(1);
      // A negative index means no target and is skipped. A target held over many frames is
      // recorded once, but one taken up again after another would appear twice and spoil the
      // expected order.
      if (ai->currentWaypoint() >= 0 && (seen.empty() || seen.back() != ai->currentWaypoint()))
        seen.push_back(ai->currentWaypoint());
      // Checked after recording, so a target first seen in the finishing frame is not lost.
      if (ai->finished()) break;
    }
    return seen;
  }
};

TEST_F(AiVehicleTest, ReachesItsWaypointsInOrder) {
  Track();
  GameObject* car = Car(Vector3(0, 0, 0));
  auto* ai = car->AddComponent<AiCarController>();
  ai->speedLimit = 50.f;
  const std::vector<int> seen = Drive(ai, 40.f);
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4}));
  EXPECT_TRUE(ai->finished());
  const Vector3 p = car->transform()->position();
  // Height is left out, and the extra 4 m leaves room to roll on while braking.
  EXPECT_LT(glm::distance(Vector3(p.x, 0, p.z), Vector3(50, 0, 75)), ai->reachDistance + 4.f);
  Seconds(3.f);
  EXPECT_LT(std::abs(Kmh(car)), 1.f);  // holds at the end
}

TEST_F(AiVehicleTest, FacingBackDrivesTheTrackInReverse) {
  Transform* track = Track("Other");
  GameObject* car = Car(Vector3(50, 0, 85), 180.f);  // past the end, facing back towards it
  auto* ai = car->AddComponent<AiCarController>();
  ai->SetWaypoints(track);
  ai->speedLimit = 50.f;
  const std::vector<int> seen = Drive(ai, 40.f);
  // Indices keep the order of the track, so driving it backwards counts them down.
  EXPECT_EQ(seen, (std::vector<int>{4, 3, 2, 1, 0}));
}

TEST_F(AiVehicleTest, KeepsToItsSpeedLimit) {
  Track();
  // The first waypoint is 120 m ahead, and six seconds at 30 km/h cover only about 50 m, so the
  // whole run is on the straight.
  GameObject* car = Car(Vector3(0, 0, -100));
  auto* ai = car->AddComponent<AiCarController>();
  ai->speedLimit = 30.f;
  Seconds(6.f);
  EXPECT_GT(Kmh(car), 24.f);
  EXPECT_LT(Kmh(car), 34.f);
}

TEST_F(AiVehicleTest, SwitchedOffItStandsAndSwitchedOnItDrives) {
  Track();
  GameObject* car = Car(Vector3(0, 0, 0));
  auto* ai = car->AddComponent<AiCarController>();
  ai->set_enabled(false);
  Seconds(3.f);
  EXPECT_LT(car->transform()->position().z, 0.5f);
  ai->set_enabled(true);
  Seconds(3.f);
  EXPECT_GT(car->transform()->position().z, 5.f);
}

TEST_F(AiVehicleTest, AiGateHoldsEveryAiButNotThePlayer) {
  Track();
  GameObject* a = Car(Vector3(0, 0, 0));
  a->AddComponent<AiCarController>();
  GameObject* p = Car(Vector3(20, 0, 0));
  p->AddComponent<CarController>();
  DriveGate::aiDriveBlocked = [] { return true; };
  Hold(KeyCode::Up, true);
  Seconds(3.f);
  // Checking both cars in one run catches a gate that holds nobody as well as one that holds
  // everybody.
  EXPECT_LT(a->transform()->position().z, 0.5f);
  EXPECT_GT(p->transform()->position().z, 5.f);
  Hold(KeyCode::Up, false);
}

// Knocked wide past its target, out of reach of it, it drives on to the next instead of turning
// back to circle it.
TEST_F(AiVehicleTest, AWaypointPassedWideCountsAsReached) {
  Transform* track = Make("Waypoints")->transform();
  for (float z : {20.f, 40.f, 120.f}) {
    GameObject* w = Make("WP", track);
    w->transform()->SetPosition({0, 0, z});
  }
  GameObject* car = Car(Vector3(0, 0, 0));
  auto* ai = car->AddComponent<AiCarController>();
  ai->speedLimit = 40.f;
  // Waits at most ten seconds for the first waypoint to be passed; moving the car below makes
  // sense only while the second is its target.
  for (int f = 0; f < 600 && ai->currentWaypoint() < 1; ++f) Frames(1);
  ASSERT_EQ(ai->currentWaypoint(), 1);
  car->transform()->SetPosition({9, 0.6f, 44});  // beyond the second waypoint's line, 9.8 from it
  float lowest = 1e9f;
  for (int f = 0; f < 180; ++f) {
    Frames(1);
    // The car is put down at z = 44 and the missed waypoint is at 40, so turning back for it would
    // take the car below the limit of 42.
    lowest = std::min(lowest, car->transform()->position().z);
  }
  EXPECT_EQ(ai->currentWaypoint(), 2);
  EXPECT_GT(lowest, 42.f);
}

// Driven into a wall on the way to its target, it backs off and finds its way round.
TEST_F(AiVehicleTest, HeldAgainstAWallItBacksOffAndGetsRound) {
  GameObject* wall = Make("Wall");
  // The wall covers x from -14 to 6 at z = 5. The straight line from the car to the first waypoint
  // at (12, 20) crosses z = 5 at x = 3, so the car is bound to meet it.
  wall->transform()->SetPosition({-4, 1, 5});
  wall->AddComponent<BoxCollider>()->size = {20, 2, 1};
  Transform* track = Make("Waypoints")->transform();
  for (Vector3 p : {Vector3(12, 0, 20), Vector3(12, 0, 60)}) {
    GameObject* w = Make("WP", track);
    w->transform()->SetPosition(p);
  }
  GameObject* car = Car(Vector3(0, 0, 0));
  auto* ai = car->AddComponent<AiCarController>();
  ai->speedLimit = 40.f;
  float backwards = 0.f;
  for (int f = 0; f < 20 * 60 && ai->currentWaypoint() < 1; ++f) {
    Frames(1);
    // Keeps the most negative speed seen, which shows that the car really reversed and did not
    // just slide along the wall.
    backwards = std::min(backwards, Kmh(car));
  }
  EXPECT_LT(backwards, -3.f);
  EXPECT_EQ(ai->currentWaypoint(), 1);
}

// Placed a lane beside its track, it keeps to that lane whichever way it drives the track; without
// the setting it closes on the track itself.
TEST_F(AiVehicleTest, KeepsTheLaneItWasPlacedIn) {
  struct Case {
    float x, z, yaw;
    bool keep;
    float expectX;
  };
  // Both kept lanes lie 3 m to the right of the direction of travel: facing +z that is x = 3, and
  // facing back from z = 200 it is x = -3.
  for (const Case& c : {Case{3, 0, 0, true, 3}, Case{-3, 200, 180, true, -3}, Case{3, 0, 0, false, 0}}) {
    Transform* track = Make("Lane")->transform();
    for (float z = 20; z <= 180; z += 20) {
      GameObject* w = Make("WP", track);
      w->transform()->SetPosition({0, 0, z});
    }
    GameObject* car = Car(Vector3(c.x, 0, c.z), c.yaw);
    auto* ai = car->AddComponent<AiCarController>();
    ai->keepPlacedLane = c.keep;
    ai->SetWaypoints(track);
    ai->speedLimit = 40.f;
    float worst = 0.f;
    int within = 0;
    for (int f = 0; f < 1200 && !ai->finished(); ++f) {
      Frames(1);
      const float z = car->transform()->position().z;
      // Only the middle 80 m are measured, which leaves 60 m at the start to settle on the line
      // and 60 m at the end.
      if (z > 60.f && z < 140.f) {
        ++within;
        worst = std::max(worst, std::fabs(car->transform()->position().x - c.expectX));
      }
    }
    // Without this count, a car that never got to the middle would leave the worst offset at 0 and
    // pass. At 40 km/h the stretch takes about 430 frames, far more than the 60 asked for.
    EXPECT_GT(within, 60) << "never drove the middle of the track";
    EXPECT_LT(worst, 0.5f) << c.x << " " << c.yaw << " " << c.keep;
    // The cases share one world and follow each other without a frame between, so the car and
    // track are removed at once to leave the next case a clear road.
    engine->DestroyImmediate(car);
    engine->DestroyImmediate(track->gameObject());
  }
}

TEST_F(AiVehicleTest, WithoutATrackItHolds) {
  GameObject* car = Car(Vector3(0, 0, 0));
  auto* ai = car->AddComponent<AiCarController>();
  Seconds(2.f);
  // No track exists here, and -1 stands for having no target.
  EXPECT_EQ(ai->currentWaypoint(), -1);
  EXPECT_LT(std::abs(car->transform()->position().z), 0.5f);
}

// --- camera and path mover -------------------------------------------------------------------

TEST_F(VehicleTest, FollowCameraTakesItsTargetFromTheHookAndSettlesBehind) {
  GameObject* car = Make("Target");
  car->transform()->SetEulerAngles(Vector3(0, 90, 0));  // facing +x
  auto* cam = Make("Camera")->AddComponent<FollowCamera>();
  int asked = 0;
  FollowCamera::findTarget = [&]() -> Transform* {
    ++asked;
    // The first two calls find nothing and the third gives the car, so a count of 3 after five
    // frames also shows that the hook is left alone once there is a target.
    return asked < 3 ? nullptr : car->transform();
  };
  Frames(5);
  EXPECT_EQ(asked, 3);  // asked each frame until it had one
  EXPECT_EQ(cam->target.get(), car->transform());
  const Vector3 p = cam->transform()->position();
  // The car faces +x, so behind it is -x. The camera has had the target for three frames at most,
  // too few to ease this close, so it must be set in place at first.
  EXPECT_NEAR(p.x, -cam->distance, 1e-3f);
  EXPECT_NEAR(p.y, cam->height, 1e-3f);
  EXPECT_NEAR(p.z, 0.f, 1e-3f);
  EXPECT_GT(cam->transform()->forward().x, 0.9f);  // looks at the car
  // It eases after a moving target rather than jumping.
  car->transform()->SetPosition(Vector3(20, 0, 0));
  Frames(1);
  const float x1 = cam->transform()->position().x;
  EXPECT_GT(x1, -cam->distance);
  // After one frame the camera must still be more than 1 m short of its new place; a camera that
  // jumped would already be there.
  EXPECT_LT(x1, 20.f - cam->distance - 1.f);
  Seconds(3.f);
  EXPECT_NEAR(cam->transform()->position().x, 20.f - cam->distance, 0.05f);
}

TEST_F(VehicleTest, PathMoverTravelsAtItsSpeedOnceStarted) {
  std::vector<Ptr<Transform>> pts;
  for (float z : {0.f, 10.f, 20.f}) {
    GameObject* p = Make("P");
    p->transform()->SetPosition(Vector3(0, 0, z));
    pts.emplace_back(p->transform());
  }
  GameObject* go = Make("Mover");
  auto* pm = go->AddComponent<PathMover>();
  pm->points = pts;
  pm->speed = 5.f;
  Seconds(1.f);
  EXPECT_FALSE(pm->isMoving());
  EXPECT_EQ(go->transform()->position(), Vector3(0.f));
  pm->StartMoving();
  Seconds(1.f);
  EXPECT_NEAR(go->transform()->position().z, 5.f, 1e-3f);
  EXPECT_GT(go->transform()->forward().z, 0.99f);
  // Three seconds at speed 5 make 15, which also crosses the middle point at 10 without losing
  // distance there.
  Seconds(2.f);
  EXPECT_NEAR(go->transform()->position().z, 15.f, 1e-3f);
  EXPECT_TRUE(pm->isMoving());
  Seconds(1.5f);
  EXPECT_FALSE(pm->isMoving());  // stopped at the last point at 4 s
  EXPECT_NEAR(go->transform()->position().z, 20.f, 1e-4f);
  // Frozen time holds it.
  pm->loop = true;
  // Started again with looping on, so that the zero time scale, and not the end of the path, is
  // what should keep the mover in place.
  pm->StartMoving();
  Time::timeScale = 0.f;
  Seconds(1.f);
  EXPECT_NEAR(go->transform()->position().z, 20.f, 1e-4f);
}

}  // namespace
}  // namespace eng
