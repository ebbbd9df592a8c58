// Touch orbit rig: drag in the middle band turns it, a pinch zooms the main camera, both run out per frame.
#include <gtest/gtest.h>

#include "gameplay/OrbitTouchCamera.h"
#include "platform/core/Input.h"
#include "platform/render/Camera.h"
#include "tests/support/TestWorld.h"

namespace {

// A 1200 x 600 screen: the drag band is y 100..500 over the whole width.
class OrbitTouchCameraTest : public eng::test::TestWorld {
 protected:
  // The screen size comes first, because the rig's limits derive from it, and the camera is tagged
  // MainCamera before the rig gets its first frame.
  void Build(float pitch, float fov, TouchCameraMode mode = TouchCameraMode::FreeHand) {
    eng::Input::SetScreenSize(1200, 600);
    eng::GameObject* camGo = Make("Main Camera");
    camGo->tag = "MainCamera";
    cam = camGo->AddComponent<eng::Camera>();
    cam->fieldOfView = fov;
    rigGo = Make("Rig");
    rigGo->transform()->SetEulerAngles({pitch, 0.f, 0.f});
    rig = rigGo->AddComponent<OrbitTouchCamera>();
    rig->CameraMode = mode;
  }
  // The drag tests leave delta at zero and still expect a turn, so a drag must be worked out from
  // successive positions. The pinch tests have to pass delta.
  static eng::Touch Finger(int id, eng::Vector2 at, eng::TouchPhase phase, eng::Vector2 delta = {0, 0}) {
    eng::Touch t;
    t.fingerId = id;
    t.position = at;
    t.deltaPosition = delta;
    t.phase = phase;
    return t;
  }
  // One frame with these touches; the input layer makes the primary pointer follow the first.
  void TouchFrame(std::vector<eng::Touch> touches) {
    // The list replaces that of the frame before; an empty one stands for a frame with no finger
    // down.
    eng::Input::SetTouches(std::move(touches));
    Frames(1);
  }
  float Pitch() const { return rigGo->transform()->eulerAngles().x; }
  float Yaw() const {
    const float y = rigGo->transform()->eulerAngles().y;
    // Maps 0..360 to -180..180, so that a small turn to the left reads as -5 rather than 355.
    // Pitch needs no such step, as the tests keep it between 10 and 80.
    return y > 180.f ? y - 360.f : y;
  }

  eng::Camera* cam = nullptr;
  eng::GameObject* rigGo = nullptr;
  OrbitTouchCamera* rig = nullptr;
};

// Angle and field of view before and after the first frame. Pitch is held to 10..80 and the field
// of view to 25..75. The start pitch of 350 is clamped as that number, not as -10, and so ends at
// 80 rather than 10.
struct SetupCase {
  const char* name;
  float pitch, fov;
  float pitchAfter, fovAfter;
};
class OrbitSetup : public OrbitTouchCameraTest, public ::testing::WithParamInterface<SetupCase> {};

TEST_P(OrbitSetup, FirstFrameClampsPitchAndFieldOfView) {
  Build(GetParam().pitch, GetParam().fov);
  Frames(1);
  EXPECT_NEAR(Pitch(), GetParam().pitchAfter, 1e-3f);
  EXPECT_FLOAT_EQ(cam->fieldOfView, GetParam().fovAfter);
  EXPECT_FLOAT_EQ(rig->TouchLimit.x, 0.f);
  // The band leaves out a sixth of the height at either end: 600 / 6 = 100 below, 600 - 100 = 500
  // above.
  EXPECT_FLOAT_EQ(rig->TouchLimit.y, 100.f);
  EXPECT_FLOAT_EQ(rig->RightLimit, 1200.f);
  EXPECT_FLOAT_EQ(rig->UpLimit, 500.f);
}

// The last argument names each case by its name field, which must therefore be unique and hold
// only characters that a test name allows.
INSTANTIATE_TEST_SUITE_P(Cases, OrbitSetup,
                         ::testing::Values(SetupCase{"Level", 0.f, 90.f, 10.f, 75.f},
                                           SetupCase{"LookingUp", 350.f, 20.f, 80.f, 25.f},
                                           SetupCase{"InRange", 30.f, 60.f, 30.f, 60.f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OrbitTouchCameraTest, DragInTheBandTurnsAndARestingFingerKeepsTurning) {
  Build(30.f, 60.f);
  // The first touch starts the drag; turning begins with the next frame, which has an earlier
  // position to measure from.
  TouchFrame({Finger(0, {600, 300}, eng::TouchPhase::Began)});
  EXPECT_TRUE(rig->isSingleTouchEnabled);
  TouchFrame({Finger(0, {650, 320}, eng::TouchPhase::Moved)});
  // A pixel is worth 0.1 degrees: 50 to the right add 5 to the yaw, 20 upward take 2 off the
  // pitch.
  EXPECT_NEAR(Yaw(), 5.f, 1e-3f);
  EXPECT_NEAR(Pitch(), 28.f, 1e-3f);
  // The finger has not moved, yet the last step of 5 and 2 is applied again instead of dropping to
  // zero.
  TouchFrame({Finger(0, {650, 320}, eng::TouchPhase::Stationary)});
  EXPECT_NEAR(Yaw(), 10.f, 1e-3f);
  EXPECT_NEAR(Pitch(), 26.f, 1e-3f);
  // Leaving the band ends the drag.
  TouchFrame({Finger(0, {650, 560}, eng::TouchPhase::Moved)});
  EXPECT_FALSE(rig->isSingleTouchEnabled);
}

TEST_F(OrbitTouchCameraTest, DragStartedInTheBottomSixthDoesNotTurn) {
  Build(30.f, 60.f);
  // Height 50 is below the band's edge at 100. The later positions lie inside it, but a drag
  // counts by where it began.
  TouchFrame({Finger(0, {600, 50}, eng::TouchPhase::Began)});
  TouchFrame({Finger(0, {620, 200}, eng::TouchPhase::Moved)});
  TouchFrame({Finger(0, {640, 300}, eng::TouchPhase::Moved)});
  EXPECT_FALSE(rig->isSingleTouchEnabled);
  EXPECT_NEAR(Yaw(), 0.f, 1e-3f);
  EXPECT_NEAR(Pitch(), 30.f, 1e-3f);
}

TEST_F(OrbitTouchCameraTest, AfterReleaseYawRunsOutByPoint95AndPitchByPoint9PerFrame) {
  Build(40.f, 60.f);
  TouchFrame({Finger(0, {600, 300}, eng::TouchPhase::Began)});
  TouchFrame({Finger(0, {700, 250}, eng::TouchPhase::Moved)});  // steps 10 and -5
  TouchFrame({Finger(0, {700, 250}, eng::TouchPhase::Ended)});   // still turns this frame, by the run-out
  EXPECT_FALSE(rig->isSingleTouchEnabled);
  // The release frame already applies a shrunken step: yaw goes from 10 to 19.5 and pitch from 45
  // to 49.5.
  float x = 10.f * 0.95f, y = -5.f * 0.9f;
  EXPECT_FLOAT_EQ(rig->xOffset, x);
  EXPECT_FLOAT_EQ(rig->yOffset, y);
  float yaw = 10.f + x, pitch = 45.f - y;
  // Each frame shrinks the step first and then applies it, and the expected values follow the same
  // order. Pitch ends near 60.5, short of the limit of 80, so the clamp does not disturb the sum.
  for (int i = 0; i < 3; ++i) {
    TouchFrame({});
    x *= 0.95f;
    y *= 0.9f;
    yaw += x;
    pitch -= y;
  }
  EXPECT_FLOAT_EQ(rig->xOffset, x);
  EXPECT_FLOAT_EQ(rig->yOffset, y);
  EXPECT_NEAR(Yaw(), yaw, 1e-3f);
  EXPECT_NEAR(Pitch(), pitch, 1e-3f);
}

TEST_F(OrbitTouchCameraTest, PinchApartNarrowsTheViewThenRunsOutAfterOneFingerLifts) {
  Build(30.f, 60.f);
  Frames(1);
  // Heights are not tested for a pinch: both fingers in the bottom sixth still zoom.
  TouchFrame({Finger(0, {500, 20}, eng::TouchPhase::Moved, {-50, 0}), Finger(1, {700, 20}, eng::TouchPhase::Moved, {50, 0})});
  EXPECT_TRUE(rig->isMultiTouchEnabled);
  // The fingers are 200 apart now and were 100 apart before their deltas, so the gap grew by 100
  // pixels; at 0.1 each the view narrows by 10.
  EXPECT_FLOAT_EQ(cam->fieldOfView, 50.f);
  TouchFrame({Finger(0, {500, 20}, eng::TouchPhase::Stationary)});
  EXPECT_FALSE(rig->isMultiTouchEnabled);
  // The zoom step runs out by 0.9 per frame: 10 becomes 9, then 8.1, then 7.29.
  EXPECT_NEAR(cam->fieldOfView, 41.f, 1e-4f);
  TouchFrame({});
  EXPECT_NEAR(cam->fieldOfView, 32.9f, 1e-4f);
  TouchFrame({});
  EXPECT_NEAR(cam->fieldOfView, 25.61f, 1e-4f);
  TouchFrame({});
  EXPECT_FLOAT_EQ(cam->fieldOfView, 25.f);  // 25.61 - 6.56 would pass the minimum
}

TEST_F(OrbitTouchCameraTest, ThreeFingersNeitherDragNorPinch) {
  Build(30.f, 60.f);
  TouchFrame({Finger(0, {500, 300}, eng::TouchPhase::Began), Finger(1, {700, 300}, eng::TouchPhase::Began),
              Finger(2, {600, 200}, eng::TouchPhase::Began)});
  // The first two fingers spread by 200 pixels, which would zoom if they were taken as a pair, and
  // the first one alone would turn the rig.
  TouchFrame({Finger(0, {400, 300}, eng::TouchPhase::Moved, {-100, 0}), Finger(1, {800, 300}, eng::TouchPhase::Moved, {100, 0}),
              Finger(2, {600, 250}, eng::TouchPhase::Moved, {0, 50})});
  EXPECT_FALSE(rig->isSingleTouchEnabled);
  EXPECT_FALSE(rig->isMultiTouchEnabled);
  EXPECT_FLOAT_EQ(cam->fieldOfView, 60.f);
  EXPECT_NEAR(Yaw(), 0.f, 1e-3f);
}

TEST_F(OrbitTouchCameraTest, FreeHandRewritesTheFieldOfViewEveryFrameStaticDoesNothing) {
  Build(0.f, 90.f);
  Frames(1);
  cam->fieldOfView = 40.f;
  Frames(1);
  // The rig keeps its own field of view, clamped from 90 to 75 on the first frame, and writes it
  // to the camera again, so a value set from outside lasts until the next frame.
  EXPECT_FLOAT_EQ(cam->fieldOfView, 75.f);

  rig->CameraMode = TouchCameraMode::Static;
  cam->fieldOfView = 40.f;
  TouchFrame({Finger(0, {600, 300}, eng::TouchPhase::Began)});
  TouchFrame({Finger(0, {700, 300}, eng::TouchPhase::Moved)});
  EXPECT_FLOAT_EQ(cam->fieldOfView, 40.f);
  // The 10 is left over from the clamp of the earlier FreeHand frames; Static neither undoes it
  // nor adds to it.
  EXPECT_NEAR(Pitch(), 10.f, 1e-3f);
  EXPECT_NEAR(Yaw(), 0.f, 1e-3f);
}

TEST_F(OrbitTouchCameraTest, ClampAngleWrapsOnceThenClamps) {
  struct {
    // One full turn is added or taken off first, then the range applies: 400 becomes 40 and is cut
    // to 30, and -370 becomes -10, which already fits.
    float angle, min, max, expected;
  } cases[] = {{370.f, 0.f, 360.f, 10.f}, {-370.f, -360.f, 360.f, -10.f}, {400.f, 0.f, 30.f, 30.f}, {-20.f, 10.f, 80.f, 10.f},
               {45.f, 10.f, 80.f, 45.f}};
  for (auto& c : cases) EXPECT_FLOAT_EQ(OrbitTouchCamera::ClampAngle(c.angle, c.min, c.max), c.expected) << c.angle;
}

TEST_F(OrbitTouchCameraTest, InstanceFindsTheRigWhenNoneIsStored) {
  Build(30.f, 60.f);
  EXPECT_EQ(OrbitTouchCamera::Instance(), rig);
  auto* other = Make("Other")->AddComponent<OrbitTouchCamera>();
  // A second rig in the scene does not take over by being created; SetInstance makes the switch.
  EXPECT_EQ(OrbitTouchCamera::Instance(), rig);
  OrbitTouchCamera::SetInstance(other);
  EXPECT_EQ(OrbitTouchCamera::Instance(), other);
}

// A desktop has a mouse and no touches: the held left button drags as one finger would.
TEST_F(OrbitTouchCameraTest, HeldMouseButtonTurnsTheRigAsAFingerDoes) {
  Build(30.f, 60.f);
  Frames(1);
  // The second argument says whether the button is held. This frame starts the drag, and the next
  // one turns by the distance moved since.
  eng::Input::SetPointer({600, 300}, true);
  Frames(1);
  eng::Input::SetPointer({650, 300}, true);
  Frames(1);
  EXPECT_NEAR(Yaw(), 5.f, 1e-3f);  // 50 pixels at 0.1 degrees each
  eng::Input::SetPointer({650, 300}, false);
  Frames(1);
  EXPECT_NEAR(Yaw(), 5.f + 5.f * 0.95f, 1e-3f);  // released: the run-out
  // Outside the band the button starts no drag: the run-out goes on, the 100 pixels do nothing.
  eng::Input::SetPointer({600, 50}, true);
  Frames(1);
  eng::Input::SetPointer({700, 50}, true);
  Frames(1);
  // The steps are 5, 4.75, 4.51 and 4.29, about 18.55 in all; had the 100 pixels counted, they
  // would have brought a step of 10.
  EXPECT_NEAR(Yaw(), 5.f + 5.f * 0.95f + 5.f * 0.95f * 0.95f + 5.f * 0.95f * 0.95f * 0.95f, 1e-3f);
}

}  // namespace
