// Fly-through: constant speed along the turning forward axis, next point when near, looping.
#include <gtest/gtest.h>

#include "gameplay/FlyCam.h"
#include "gameplay/WaypointCam.h"
#include "platform/core/Time.h"
#include "tests/support/TestWorld.h"

namespace {

class FlyCamTest : public eng::test::TestWorld {
 protected:
  // A holder with one child point; the holder itself is the first point.
  void Points(eng::Vector3 first, eng::Vector3 second) {
    eng::GameObject* holder = Make("Path");
    holder->transform()->localPosition = first;
    eng::GameObject* next = Make("Next", holder->transform());
    next->transform()->SetPosition(second);
    holder->AddComponent<WaypointCam>();
  }
  FlyCam* Camera(eng::Vector3 at = {0, 0, 0}) {
    eng::GameObject* go = Make("FlyCam");
    go->transform()->localPosition = at;
    return go->AddComponent<FlyCam>();
  }
};

TEST_F(FlyCamTest, StaysStillUntilAHolderFillsTheList) {
  FlyCam* cam = Camera();
  Frames(30);
  EXPECT_EQ(cam->transform()->position(), eng::Vector3(0.f));
  EXPECT_EQ(cam->currentWaypoint, 0);
}

TEST_F(FlyCamTest, FliesAtConstantSpeedAndMovesOnWhenWithinReach) {
  Points({0, 0, 20.05f}, {50, 0, 20.05f});
  FlyCam* cam = Camera();
  Frames(1);
  EXPECT_NEAR(cam->transform()->position().z, 10.f / 60.f, 1e-5f);
  // Reach is measured before each frame's move: 20.05 - 61/6 < 10 first on the 62nd frame.
  Frames(60);
  EXPECT_EQ(cam->currentWaypoint, 0);
  Frames(1);
  EXPECT_EQ(cam->currentWaypoint, 1);
}

TEST_F(FlyCamTest, TurnsByTheFrameFractionOfTheRemainingAngle) {
  Points({100, 0, 0}, {100, 0, 100});
  FlyCam* cam = Camera();
  cam->rotateSpeed = 6.f;  // a tenth of the way per 1/60 s frame
  Frames(1);
  const float fraction = eng::Time::deltaTime * 6.f;
  EXPECT_NEAR(cam->transform()->eulerAngles().y, 90.f * fraction, 1e-3f);
  // The move follows the forward axis after the turn.
  const eng::Vector3 moved = cam->transform()->position();
  EXPECT_NEAR(glm::length(moved), 10.f / 60.f, 1e-5f);
  EXPECT_NEAR(glm::dot(glm::normalize(moved), cam->transform()->forward()), 1.f, 1e-5f);
}

TEST_F(FlyCamTest, AfterTheLastPointComesTheFirst) {
  Points({0, 0, 50}, {0, 0, 100});
  FlyCam* cam = Camera({0, 0, 95});
  cam->currentWaypoint = 1;
  Frames(1);
  EXPECT_EQ(cam->currentWaypoint, 0);
  Frames(1);  // the first point is 45 away
  EXPECT_EQ(cam->currentWaypoint, 0);
}

}  // namespace
