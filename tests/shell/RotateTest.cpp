// Spinning in own space by per-axis rates times speed, as one Euler rotation per frame.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "shell/Rotate.h"
#include "tests/support/TestWorld.h"

namespace {

using RotateTest = eng::test::TestWorld;

// acos near 1 loses too much precision in float; the half-angle of the difference does not.
float AngleBetween(const eng::Quaternion& a, const eng::Quaternion& b) {
  const eng::Quaternion d = glm::inverse(a) * b;
  return glm::degrees(2.f * std::atan2(glm::length(eng::Vector3(d.x, d.y, d.z)), std::fabs(d.w)));
}

Rotate* Spinner(eng::GameObject* go, int speed, int x, int y, int z) {
  auto* r = go->AddComponent<Rotate>();
  r->speed = speed;
  r->xRotation = x;
  r->yRotation = y;
  r->zRotation = z;
  return r;
}

TEST_F(RotateTest, SpeedZeroNeverMoves) {
  eng::GameObject* go = Make("Wheel");
  Spinner(go, 0, 90, 45, 30);
  Frames(120);
  EXPECT_LT(AngleBetween(go->transform()->localRotation, eng::Quaternion(1, 0, 0, 0)), 1e-3f);
}

TEST_F(RotateTest, OneFrameIsOneEulerRotationInOwnSpace) {
  eng::GameObject* go = Make("Wheel");
  const eng::Quaternion start = eng::math::Euler(0.f, 90.f, 0.f);
  go->transform()->localRotation = start;
  Spinner(go, 2, 600, 1200, 1800);  // (20, 40, 60) degrees in a 1/60 s frame
  Frames(1);
  const eng::Vector3 step = eng::Vector3(600.f, 1200.f, 1800.f) * eng::Time::deltaTime * 2.f;
  const eng::Quaternion expected = start * eng::math::Euler(step);
  EXPECT_LT(AngleBetween(go->transform()->localRotation, expected), 0.05f);
  // Separate axis-by-axis turns would land elsewhere.
  const eng::Quaternion perAxis = start * eng::math::AngleAxis(step.x, {1, 0, 0}) *
                                  eng::math::AngleAxis(step.y, {0, 1, 0}) * eng::math::AngleAxis(step.z, {0, 0, 1});
  EXPECT_GT(AngleBetween(expected, perAxis), 1.f);
}

}  // namespace
