// Spinning about local axes, ten degrees per unit of speed per second, axis by axis.
#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "shell/AxisRotator.h"
#include "tests/support/TestWorld.h"

namespace {

using AxisRotatorTest = eng::test::TestWorld;

// acos near 1 loses too much precision in float; the half-angle of the difference does not.
float AngleBetween(const eng::Quaternion& a, const eng::Quaternion& b) {
  const eng::Quaternion d = glm::inverse(a) * b;
  return glm::degrees(2.f * std::atan2(glm::length(eng::Vector3(d.x, d.y, d.z)), std::fabs(d.w)));
}

TEST_F(AxisRotatorTest, OnlyYTurnsThirtyDegreesPerSecondAboutItsOwnY) {
  eng::GameObject* go = Make("Fan");
  const eng::Quaternion start = eng::math::Euler(90.f, 0.f, 0.f);  // own y now lies along world -z
  go->transform()->localRotation = start;
  auto* r = go->AddComponent<AxisRotator>();
  r->YRotate = true;
  r->Rodatespeed = 3.f;
  Frames(60);
  const float turned = 3.f * 10.f * static_cast<float>(eng::Time::time);
  const eng::Quaternion expected = start * eng::math::AngleAxis(turned, eng::Vector3(0, 1, 0));
  EXPECT_LT(AngleBetween(go->transform()->localRotation, expected), 0.05f);
  EXPECT_NEAR(turned, 30.f, 0.01f);
}

TEST_F(AxisRotatorTest, AllAxesTurnOneAfterAnotherInXYZOrder) {
  eng::GameObject* go = Make("Spinner");
  auto* r = go->AddComponent<AxisRotator>();
  r->xRotate = r->YRotate = r->ZRotate = true;
  r->Rodatespeed = 540.f;  // 90 degrees per 1/60 s frame on each axis
  Frames(1);
  const eng::Quaternion expected = eng::math::AngleAxis(90.f, {1, 0, 0}) * eng::math::AngleAxis(90.f, {0, 1, 0}) *
                                   eng::math::AngleAxis(90.f, {0, 0, 1});
  EXPECT_LT(AngleBetween(go->transform()->localRotation, expected), 0.05f);
}

TEST_F(AxisRotatorTest, StandsStillWhileTheGameIsFrozen) {
  eng::GameObject* go = Make("Fan");
  auto* r = go->AddComponent<AxisRotator>();
  r->YRotate = true;
  r->Rodatespeed = 3.f;
  eng::Time::timeScale = 0.f;
  Frames(30);
  EXPECT_LT(AngleBetween(go->transform()->localRotation, eng::Quaternion(1, 0, 0, 0)), 0.01f);
}

}  // namespace
