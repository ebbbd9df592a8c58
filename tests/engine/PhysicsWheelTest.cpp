// Wheel colliders: suspension holding a body on the ground, driving, braking, steering, the ground
// friction hook and the layer-pair switch.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/core/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/WheelCollider.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

// Drops a 1000 kg car with four wheel colliders onto a flat box, steps the engine by hand and
// reads back speed, height, wheel rpm and ground contact. SetUp builds the same ground, car and
// wheels anew for each test, so the tests share no bodies. The friction hook is the exception: it
// is a static of WheelCollider, so TearDown clears it. Most tests first run some steps to let the
// car settle, since torque or steering applied in mid-air would give other figures.
class PhysicsWheelTest : public test::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    ground = Make("Ground");
    // The box is 1 high, so a centre at -0.5 puts its top face at y = 0 and heights can be read
    // straight from the road.
    ground->transform()->SetPosition(Vector3(0, -0.5f, 0));
    ground->AddComponent<BoxCollider>()->size = Vector3(400, 1, 400);

    car = Make("Car");
    car->transform()->SetPosition(Vector3(0, 1.2f, 0));
    auto* hull = car->AddComponent<BoxCollider>();
    hull->size = Vector3(2, 1, 4);
    // The hull reaches from 0.3 - 0.5 = -0.2 to 0.8 around the car's origin, so a car lying on its
    // hull has its origin at 0.2.
    hull->center = Vector3(0, 0.3f, 0);
    body = car->AddComponent<Rigidbody>();
    body->mass = 1000.f;
    const std::array<Vector3, 4> at{Vector3(-1, 0, 1.5f), Vector3(1, 0, 1.5f), Vector3(-1, 0, -1.5f),
                                    Vector3(1, 0, -1.5f)};
    // Wheels 0 and 1 are the front pair (z = 1.5) and 2 and 3 the rear pair; the steering test
    // relies on this order.
    for (size_t i = 0; i < 4; ++i) {
      GameObject* w = Make("Wheel" + std::to_string(i), car->transform());
      w->transform()->localPosition = at[i];
      wheels[i] = w->AddComponent<WheelCollider>();
      wheels[i]->radius = 0.4f;
    }
  }
  void TearDown() override {
    WheelCollider::groundFriction = nullptr;
    TestWorld::TearDown();
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      Input::BeginFrame();
      engine->Step(0.02f);
    }
  }
  void Motor(float t) {
    for (auto* w : wheels) w->motorTorque = t;
  }
  float Speed() const { return glm::length(body->velocity()); }

  GameObject* ground = nullptr;
  GameObject* car = nullptr;
  Rigidbody* body = nullptr;
  std::array<WheelCollider*, 4> wheels{};
};

TEST_F(PhysicsWheelTest, SuspensionHoldsTheBodyAboveTheGround) {
  Steps(200);
  for (auto* w : wheels) {
    EXPECT_TRUE(w->isGrounded());
    WheelHit hit;
    ASSERT_TRUE(w->GetGroundHit(hit));
    EXPECT_EQ(hit.collider.get(), ground->GetComponent<BoxCollider>());
    EXPECT_NEAR(hit.force, 1000.f * 9.81f / 4.f, 300.f);
  }
  EXPECT_LT(Speed(), 0.05f);
  // Load 2452 N per wheel on a 35000 N/m spring aimed at 0.15 of travel: the mount rests ~0.08
  // above full extension less radius, and the hull stays clear of the ground.
  const float y = car->transform()->position().y;
  // The spring gives 2452 / 35000 = 0.07 of the 0.15, so the expected height is about 0.4 + 0.08 =
  // 0.48.
  EXPECT_GT(y, 0.4f + 0.03f);
  EXPECT_LT(y, 0.4f + 0.15f);
  Vector3 pos;
  Quaternion rot;
  wheels[0]->GetWorldPose(pos, rot);
  EXPECT_NEAR(pos.y, 0.4f, 0.02f);  // the wheel centre sits one radius above the road
}

TEST_F(PhysicsWheelTest, MotorTorqueDrivesForwardAndTheBrakeStops) {
  Steps(50);
  Motor(400.f);
  Steps(150);
  const float v = body->velocity().z;
  EXPECT_GT(v, 3.f);
  EXPECT_LT(std::abs(body->velocity().x), 0.1f);
  EXPECT_GT(car->transform()->position().z, 3.f);
  // Rolling wheels turn at the ground speed.
  EXPECT_NEAR(wheels[2]->rpm(), v / 0.4f * 60.f / 6.2831853f, 5.f);

  Motor(0.f);
  for (auto* w : wheels) w->brakeTorque = 3000.f;
  Steps(150);
  EXPECT_LT(Speed(), 0.05f);
  EXPECT_NEAR(wheels[2]->rpm(), 0.f, 1.f);
}

TEST_F(PhysicsWheelTest, CoastingSlowsOnlyGently) {
  Steps(50);
  body->SetVelocity(Vector3(0, 0, 10));
  Steps(50);
  EXPECT_GT(body->velocity().z, 8.f);
  EXPECT_LT(body->velocity().z, 10.f);
}

TEST_F(PhysicsWheelTest, SteeredFrontWheelsTurnTheCarRight) {
  Steps(50);
  Motor(300.f);
  wheels[0]->steerAngle = wheels[1]->steerAngle = 20.f;
  Steps(150);
  const float yaw = car->transform()->eulerAngles().y;
  // More than the 20 degrees of steering, so the body itself must have turned.
  EXPECT_GT(yaw, 20.f);
  EXPECT_LT(yaw, 180.f);
  EXPECT_GT(car->transform()->position().x, 1.f);  // right is +x
  EXPECT_NEAR(car->transform()->eulerAngles().z, 0.f, 5.f);  // still upright
}

TEST_F(PhysicsWheelTest, GroundFrictionHookScalesGrip) {
  int calls = 0;
  // The lambda holds a reference to the local counter, so the engine must not step again once the
  // test body has returned.
  WheelCollider::groundFriction = [&](const WheelCollider&, const WheelHit& hit) {
    ++calls;
    EXPECT_NE(hit.collider.get(), nullptr);
    return 0.f;  // ice
  };
  Steps(50);
  Motor(400.f);
  Steps(100);
  EXPECT_GT(calls, 0);
  EXPECT_LT(Speed(), 0.2f);
  // Rolling at the allowed 0.2 m/s would give under 5 rpm, so 50 can come only from slipping.
  EXPECT_GT(wheels[2]->rpm(), 50.f);  // spinning in place
}

TEST_F(PhysicsWheelTest, WheelsDoNotStandOnAnIgnoredLayer) {
  for (auto* w : wheels) w->gameObject()->layer = 14;
  ground->layer = 8;
  Physics::IgnoreLayerCollision(8, 14, true);
  Steps(30);
  for (auto* w : wheels) EXPECT_FALSE(w->isGrounded());
  // The hull (layer 0) lands on the ground instead.
  Steps(100);
  EXPECT_NEAR(car->transform()->position().y, 0.2f, 0.05f);
}

TEST_F(PhysicsWheelTest, DisabledOrZeroRadiusWheelsGiveNoSupport) {
  for (auto* w : wheels) {
    w->set_enabled(false);
    w->radius = 0.f;
  }
  Steps(100);
  for (auto* w : wheels) EXPECT_FALSE(w->isGrounded());
  EXPECT_NEAR(car->transform()->position().y, 0.2f, 0.05f);
  // The car now lies on its hull, so the suspension has to lift it from 0.2 to above 0.4.
  for (auto* w : wheels) {
    w->set_enabled(true);
    w->radius = 0.4f;
  }
  Steps(100);
  for (auto* w : wheels) EXPECT_TRUE(w->isGrounded());
  EXPECT_GT(car->transform()->position().y, 0.4f);
}

}  // namespace
}  // namespace eng
