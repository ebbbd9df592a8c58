// Rigid bodies: the drag law, gravity, forces, sleeping, kinematic bodies, moves by game code and
// the centre of mass.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "tests/support/TestWorld.h"

namespace eng {
namespace {

// Runs rigid bodies through the engine at a fixed frame length and compares velocity, position and
// sleep state with values worked out by hand. The fixture places a ball or a ground slab in the
// inherited test world, a test sets the body's fields, advances a counted number of steps, and
// reads the body or its transform back. Because a frame lasts as long as one physics step,
// expected values can be written as formulas in the step count. The later tests turn to which body
// a collider belongs to, to disabled bodies and to poses shown between steps.
constexpr float kDt = 0.02f;

class PhysicsBodyTest : public test::TestWorld {
 protected:
  // One frame of exactly one physics step.
  void Steps(int n) {
    // Fifty passes simulate one second, since each advances the engine by 0.02 s; a count of zero
    // leaves the world untouched.
    for (int i = 0; i < n; ++i) {
      Input::BeginFrame();
      engine->Step(kDt);
    }
  }
  // The sphere keeps its default size, whose radius of 0.5 shows in the landing test, where the
  // centre comes to rest at y = 0.5. Gravity and both drags also stay at their defaults, so a test
  // that needs an exact speed must set them itself. The returned pointer belongs to the new game
  // object.
  Rigidbody* Ball(const Vector3& at, float mass = 1.f) {
    GameObject* go = Make("Ball");
    go->transform()->SetPosition(at);
    go->AddComponent<SphereCollider>();
    auto* rb = go->AddComponent<Rigidbody>();
    rb->mass = mass;
    return rb;
  }
  // A slab of height 1 centred at y = -0.5 puts the top face at y = 0, so a ball's resting height
  // equals its radius. No Rigidbody is added, which keeps the slab static.
  GameObject* Ground() {
    GameObject* g = Make("Ground");
    g->transform()->SetPosition(Vector3(0, -0.5f, 0));
    g->AddComponent<BoxCollider>()->size = Vector3(100, 1, 100);
    return g;
  }
};

struct DragCase {
  float drag;
  int steps;
};

class DragLawTest : public PhysicsBodyTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DragLawTest, EachStepDividesVelocityByOnePlusDragTimesStep) {
  const DragCase c = GetParam();
  Rigidbody* rb = Ball(Vector3(0, 10, 0));
  // With gravity off and nothing to touch, drag is the one influence left on the velocity.
  rb->useGravity = false;
  rb->drag = c.drag;
  rb->angularDrag = c.drag;
  rb->SetVelocity(Vector3(10, 0, 0));
  rb->SetAngularVelocity(Vector3(0, 4, 0));
  Steps(c.steps);
  // For drag 3 over 10 steps this is 10 / 1.06^10, about 5.58. The large drags tell this law apart
  // from multiplying by 1 - drag * dt: at drag 60 that factor would be -0.2 and reverse the
  // motion, while dividing by 2.2 slows the body and keeps its direction.
  const float expected = 10.f / std::pow(1.f + c.drag * kDt, static_cast<float>(c.steps));
  EXPECT_NEAR(rb->velocity().x, expected, 1e-4f * 10.f);
  // The spin starts at 4, which is 0.4 of the linear 10, and has the same drag, so the same
  // expected value scales to it.
  EXPECT_NEAR(rb->angularVelocity().y, expected * 0.4f, 1e-4f * 4.f);
}

INSTANTIATE_TEST_SUITE_P(Drags, DragLawTest,
                         ::testing::Values(DragCase{0.f, 20}, DragCase{0.5f, 20}, DragCase{3.f, 10},
                                           DragCase{60.f, 5}, DragCase{1000.f, 3}));

TEST_F(PhysicsBodyTest, DragWithGravitySettlesAtGravityOverDrag) {
  Rigidbody* rb = Ball(Vector3(0, 1000, 0));
  rb->drag = 2.f;
  Steps(1000);
  // The steady speed solves v = (v - g dt) / (1 + drag dt), which gives -g / drag = -4.905. This
  // also pins the order within a step: applying drag before adding gravity would settle at about
  // -5.10, well outside the tolerance.
  EXPECT_NEAR(rb->velocity().y, -9.81f / 2.f, 1e-3f);
}

TEST_F(PhysicsBodyTest, FreeFallFollowsGravityStepByStep) {
  Rigidbody* rb = Ball(Vector3(0, 100, 0));
  rb->drag = 0.f;
  // A second ball without gravity, five units to the side so the two never touch, shows that the
  // switch works per body.
  Rigidbody* floating = Ball(Vector3(5, 100, 0));
  floating->useGravity = false;
  const int n = 50;
  Steps(n);
  // Semi-implicit Euler: v_n = -g n dt, y_n = y0 - g dt^2 n (n + 1) / 2.
  EXPECT_NEAR(rb->velocity().y, -9.81f * n * kDt, 1e-3f);
  // For n = 50 the drop is 9.81 * 0.0004 * 1275, about 5.003. Moving the body with the old
  // velocity instead of the new one would use n (n - 1) and give about 4.807, so this line fixes
  // the order of the two updates.
  EXPECT_NEAR(rb->transform()->position().y, 100.f - 9.81f * kDt * kDt * n * (n + 1) / 2.f, 1e-3f);
  EXPECT_FLOAT_EQ(floating->transform()->position().y, 100.f);
}

TEST_F(PhysicsBodyTest, GravitySettingAppliesToEveryBody) {
  Rigidbody* rb = Ball(Vector3(0, 100, 0));
  // Gravity changes after the body was made, so the step has to use the current value and not one
  // taken at creation. Ten steps at 2 units per second squared give 0.4.
  Physics::gravity = Vector3(2, 0, 0);
  Steps(10);
  EXPECT_NEAR(rb->velocity().x, 2.f * 10 * kDt, 1e-4f);
  EXPECT_NEAR(rb->velocity().y, 0.f, 1e-5f);
}

TEST_F(PhysicsBodyTest, TimeScaleZeroRunsNoStep) {
  Rigidbody* rb = Ball(Vector3(0, 100, 0));
  // Frames still run, but they add no game time, so no fixed step comes due. That is why the
  // velocity below can be compared for exact equality with zero.
  Time::timeScale = 0.f;
  Steps(20);
  EXPECT_FLOAT_EQ(rb->transform()->position().y, 100.f);
  EXPECT_EQ(rb->velocity(), Vector3(0.f));
}

struct ForceCase {
  ForceMode mode;
  float expectedDv;  // for 10 units on a 2 kg body over one step
};

class ForceModeTest : public PhysicsBodyTest, public ::testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModeTest, ChangesVelocityByTheModesRule) {
  Rigidbody* rb = Ball(Vector3(0, 10, 0), 2.f);
  rb->useGravity = false;
  // The force goes to a body that has already been stepped; the relative force test covers one
  // that has not.
  Steps(1);
  rb->AddForce(Vector3(10, 0, 0), GetParam().mode);
  Steps(1);
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedDv, 1e-5f);
  // Forces last one step: nothing more is added afterwards.
  Steps(3);
  // Had a Force stayed in place, three more steps would have raised the gain from 0.1 to 0.4.
  EXPECT_NEAR(rb->velocity().x, GetParam().expectedDv, 1e-5f);
}

// With mass 2 and a step of 0.02 the gains are 0.1, 0.2, 5 and 10. Force and Impulse divide by the
// mass, Force and Acceleration multiply by the step, and the four different results mean no two
// modes can be swapped unnoticed.
INSTANTIATE_TEST_SUITE_P(Modes, ForceModeTest,
                         ::testing::Values(ForceCase{ForceMode::Force, 10.f / 2.f * kDt},
                                           ForceCase{ForceMode::Acceleration, 10.f * kDt},
                                           ForceCase{ForceMode::Impulse, 10.f / 2.f},
                                           ForceCase{ForceMode::VelocityChange, 10.f}));

TEST_F(PhysicsBodyTest, RelativeForceAndTorqueUseTheBodysAxes) {
  Rigidbody* rb = Ball(Vector3(0, 10, 0));
  rb->useGravity = false;
  rb->angularDrag = 0.f;
  rb->transform()->SetEulerAngles(Vector3(0, 90, 0));  // local forward is world +x
  rb->AddRelativeForce(Vector3(0, 0, 1), ForceMode::VelocityChange);
  rb->AddRelativeTorque(Vector3(0, 0, 2), ForceMode::VelocityChange);
  // No step has run yet: a VelocityChange must show in the velocity as soon as it is added. The
  // turn carries local z onto world x, so the push of 1 and the spin of 2 both appear on x.
  EXPECT_NEAR(rb->velocity().x, 1.f, 1e-5f);
  EXPECT_NEAR(rb->velocity().z, 0.f, 1e-5f);
  EXPECT_NEAR(rb->angularVelocity().x, 2.f, 1e-5f);
}

TEST_F(PhysicsBodyTest, ABodyLandsAndRestsOnStaticGround) {
  Ground();
  Rigidbody* rb = Ball(Vector3(0, 3, 0));
  // The fall of 2.5 units takes about 0.71 s, or 36 steps; the rest of the three seconds lets the
  // contact settle.
  Steps(150);
  EXPECT_NEAR(rb->transform()->position().y, 0.5f, 0.03f);
  EXPECT_NEAR(rb->velocity().y, 0.f, 0.05f);
}

TEST_F(PhysicsBodyTest, SleepHoldsTheBodyUntilWakeUp) {
  Rigidbody* rb = Ball(Vector3(0, 50, 0));
  rb->SetVelocity(Vector3(3, 0, 0));
  Steps(1);
  rb->Sleep();
  EXPECT_TRUE(rb->IsSleeping());
  EXPECT_EQ(rb->velocity(), Vector3(0.f));
  const Vector3 at = rb->transform()->position();
  // Gravity is still on, so an awake body would drop about 0.2 units here; the exact comparison
  // below shows that a sleeping one does not move at all.
  Steps(10);
  EXPECT_EQ(rb->transform()->position(), at);
  rb->WakeUp();
  EXPECT_FALSE(rb->IsSleeping());
  Steps(10);
  // Ten steps from rest drop the ball about 0.216 units, twice the margin asked for.
  EXPECT_LT(rb->transform()->position().y, at.y - 0.1f);
}

TEST_F(PhysicsBodyTest, AForceWakesASleepingBody) {
  Rigidbody* rb = Ball(Vector3(0, 50, 0));
  rb->useGravity = false;
  Steps(1);
  rb->Sleep();
  rb->AddForce(Vector3(0, 0, 5), ForceMode::VelocityChange);
  // The wake must happen inside AddForce, before any step. The velocity of 5 then lasts through
  // five steps of 0.02 and moves the ball 0.5.
  EXPECT_FALSE(rb->IsSleeping());
  Steps(5);
  EXPECT_NEAR(rb->transform()->position().z, 5.f * 5 * kDt, 1e-4f);
}

TEST_F(PhysicsBodyTest, KinematicBodyFollowsItsTransformAndIgnoresGravity) {
  Rigidbody* rb = Ball(Vector3(0, 5, 0));
  rb->isKinematic = true;
  Steps(10);
  EXPECT_FLOAT_EQ(rb->transform()->position().y, 5.f);
  rb->transform()->SetPosition(Vector3(0.2f, 5, 0));
  // The velocity of a kinematic body comes from how far its transform moved during the step: 0.2 /
  // 0.02 = 10 units per second.
  Steps(1);
  // The move of one step is the body's velocity for what it pushes.
  EXPECT_NEAR(rb->velocity().x, 0.2f / kDt, 1e-2f);
  RaycastHit hit;
  // The ray comes down at the new x and meets the top of the sphere at 5 + 0.5, so the collider
  // has followed the transform.
  ASSERT_TRUE(Physics::Raycast(Vector3(0.2f, 20, 0), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.y, 5.5f, 1e-3f);
}

TEST_F(PhysicsBodyTest, KinematicBodyPushesADynamicOne) {
  GameObject* pusher = Make("Pusher");
  pusher->transform()->SetPosition(Vector3(-2, 0.5f, 0));
  pusher->AddComponent<BoxCollider>();
  auto* k = pusher->AddComponent<Rigidbody>();
  k->isKinematic = true;
  Rigidbody* ball = Ball(Vector3(0, 0.5f, 0));
  ball->useGravity = false;
  for (int i = 0; i < 100; ++i) {
    // Each target starts from the transform, so a step has to finish the previous move before the
    // next pass reads it. A hundred moves of 0.05 then add up to the 5 units checked below.
    k->MovePosition(pusher->transform()->position() + Vector3(0.05f, 0, 0));
    Steps(1);
  }
  EXPECT_NEAR(pusher->transform()->position().x, -2.f + 5.f, 1e-4f);
  EXPECT_GT(ball->transform()->position().x, 3.f);
}

TEST_F(PhysicsBodyTest, TogglingKinematicStopsAndRestartsSimulation) {
  Rigidbody* rb = Ball(Vector3(0, 50, 0));
  Steps(10);
  rb->isKinematic = true;
  // One step lets the simulation take up the switch before the reference height is read.
  Steps(1);
  const float y = rb->transform()->position().y;
  Steps(10);
  EXPECT_FLOAT_EQ(rb->transform()->position().y, y);
  rb->isKinematic = false;
  // Ten steps from rest reach -1.962. Speed kept from before the switch would roughly double that,
  // so the velocity must be dropped while the body is kinematic.
  Steps(10);
  // Falls again from rest.
  EXPECT_NEAR(rb->velocity().y, -9.81f * 10 * kDt, 1e-3f);
}

TEST_F(PhysicsBodyTest, MovingADynamicBodysTransformTeleportsItKeepingVelocity) {
  Rigidbody* rb = Ball(Vector3(0, 50, 0));
  rb->useGravity = false;
  rb->SetVelocity(Vector3(1, 0, 0));
  Steps(1);
  rb->transform()->SetPosition(Vector3(30, 50, 0));
  Steps(1);
  // The jump counts as a teleport: x is 30 plus one step at speed 1. If it were read as motion, as
  // for a kinematic body, the velocity would be near 1500.
  EXPECT_NEAR(rb->transform()->position().x, 30.f + kDt, 1e-4f);
  EXPECT_NEAR(rb->velocity().x, 1.f, 1e-5f);
}

TEST_F(PhysicsBodyTest, CentreOfMassComesFromTheCollidersUntilSet) {
  GameObject* go = Make("Body");
  go->transform()->SetPosition(Vector3(0, 10, 0));
  auto* a = go->AddComponent<BoxCollider>();
  a->center = Vector3(-1, 0, 0);
  auto* b = go->AddComponent<BoxCollider>();
  b->center = Vector3(2, 0, 0);
  b->size = Vector3(1, 1, 3);  // three times the volume
  auto* rb = go->AddComponent<Rigidbody>();
  // The centres are weighted by volume: (-1 * 1 + 2 * 3) / 4 = 1.25. The value is already right
  // before any step has run.
  EXPECT_NEAR(rb->centerOfMass().x, (-1.f + 3.f * 2.f) / 4.f, 1e-5f);
  rb->SetCenterOfMass(Vector3(0, -1, 0));
  EXPECT_EQ(rb->centerOfMass(), Vector3(0, -1, 0));
  EXPECT_NEAR(rb->worldCenterOfMass().y, 9.f, 1e-5f);
  // The body still falls as a whole and its colliders stay where they were on it.
  Steps(5);
  RaycastHit hit;
  // At x = 2 the ray meets the second box, whose top lies 0.5 above the object's origin. A changed
  // centre of mass must not shift the colliders, nor tilt the body as it falls.
  ASSERT_TRUE(Physics::Raycast(Vector3(2, 20, 0), Vector3(0, -1, 0), hit));
  EXPECT_NEAR(hit.point.y, go->transform()->position().y + 0.5f, 1e-3f);
  rb->ResetCenterOfMass();
  EXPECT_NEAR(rb->centerOfMass().x, 1.25f, 1e-5f);
}

TEST_F(PhysicsBodyTest, ForceAtAPointOffTheCentreSpinsTheBody) {
  Rigidbody* rb = Ball(Vector3(0, 10, 0));
  rb->useGravity = false;
  // The push along z acts one unit along x from the centre, so the torque lies on the y axis. The
  // spin is checked only for a minimum size, because its amount depends on the inertia.
  rb->AddForceAtPosition(Vector3(0, 0, 1), Vector3(1, 10, 0), ForceMode::Impulse);
  EXPECT_NEAR(rb->velocity().z, 1.f, 1e-5f);
  EXPECT_GT(std::abs(rb->angularVelocity().y), 0.1f);
  // Spin adds nothing at the centre of mass, so the point velocity there equals the linear
  // velocity.
  EXPECT_NEAR(rb->GetPointVelocity(Vector3(0, 10, 0)).z, 1.f, 1e-5f);
}

// A collider's body is kept between asks: each change below must still show at the next ask.
TEST_F(PhysicsBodyTest, AColliderFollowsChangesToTheBodyItBelongsTo) {
  GameObject* a = Make("A");
  GameObject* b = Make("B");
  GameObject* part = Make("Part", a->transform());
  auto* col = part->AddComponent<BoxCollider>();
  EXPECT_EQ(col->attachedRigidbody(), nullptr);
  auto* ra = a->AddComponent<Rigidbody>();
  EXPECT_EQ(col->attachedRigidbody(), ra) << "a body added above";
  auto* rb = b->AddComponent<Rigidbody>();
  part->transform()->SetParent(b->transform());
  EXPECT_EQ(col->attachedRigidbody(), rb) << "moved under another body";
  auto* own = part->AddComponent<Rigidbody>();
  EXPECT_EQ(col->attachedRigidbody(), own) << "a nearer body";
  own->set_enabled(false);
  EXPECT_EQ(col->attachedRigidbody(), rb) << "the nearer body switched off";
  // With its own body disabled and the parent's being destroyed, the collider has no usable body
  // left. The question is asked before another frame runs, so the pending destruction alone must
  // be enough.
  Engine::Get().Destroy(rb);
  EXPECT_EQ(col->attachedRigidbody(), nullptr) << "a body being destroyed counts no more";
  Frames(1);
  b->SetActive(false);
  // The part leaves the inactive object for an active one. Its own body is still disabled, so the
  // search goes on up to the new parent.
  part->transform()->SetParent(a->transform());
  EXPECT_EQ(col->attachedRigidbody(), ra);
  ra->gameObject()->SetActive(false);
  EXPECT_EQ(col->attachedRigidbody(), nullptr) << "its object switched off";
}

TEST_F(PhysicsBodyTest, DisabledBodyLeavesItsCollidersStatic) {
  Rigidbody* rb = Ball(Vector3(0, 10, 0));
  rb->set_enabled(false);
  Steps(20);
  EXPECT_FLOAT_EQ(rb->transform()->position().y, 10.f);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast(Vector3(0, 20, 0), Vector3(0, -1, 0), hit));
  EXPECT_EQ(hit.rigidbody.get(), nullptr);
  rb->set_enabled(true);
  // Enabled again, the ball falls about 0.82 units in 20 steps and ends near 9.18.
  Steps(20);
  EXPECT_LT(rb->transform()->position().y, 9.5f);
}

TEST_F(PhysicsBodyTest, InterpolatedBodyShowsAPoseBetweenSteps) {
  Rigidbody* rb = Ball(Vector3(0, 10, 0));
  rb->useGravity = false;
  rb->interpolation = RigidbodyInterpolation::Interpolate;
  rb->SetVelocity(Vector3(1, 0, 0));
  // 1/60 s frames: most frames fall between steps, and the shown x never runs ahead of the body.
  float last = 0.f;
  for (int i = 0; i < 30; ++i) {
    Frames(1);
    const float x = rb->transform()->position().x;
    EXPECT_GE(x, last - 1e-6f);
    EXPECT_LE(x, static_cast<float>(Time::time) + 1e-4f);
    last = x;
  }
  // Thirty frames make half a second at speed 1. The blend may trail the body by up to a step,
  // which still leaves x well above 0.4.
  EXPECT_GT(last, 0.4f);
  // A move by game code between steps is not painted over by the blend.
  rb->transform()->SetPosition(Vector3(50, 10, 0));
  Frames(1);
  EXPECT_GT(rb->transform()->position().x, 49.9f);
}

}  // namespace
}  // namespace eng
