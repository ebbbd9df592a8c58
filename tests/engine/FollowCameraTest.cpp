// The follow camera keeps out of walls: what stands between the target and the camera's place pulls
// the camera in front of it, at once; triggers and layers outside its mask do not.
#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/vehicle/FollowCamera.h"
#include "tests/support/TestWorld.h"

namespace {

using namespace eng;

class FollowCameraTest : public test::TestWorld {
 protected:
  void SetUp() override {
    TestWorld::SetUp();
    target = Make("Target");  // at the origin, facing +z: the camera rests at (0, 3, -8)
    cam = Make("Camera")->AddComponent<FollowCamera>();
    cam->target = target->transform();
    cam->obstacleLayers = ~((1 << 2) | (1 << 8));
  }
  // A wall across the camera's way, its near face 3.5 behind the target.
  BoxCollider* Wall(int layer = 0, bool trigger = false) {
    GameObject* w = Make("Wall");
    w->layer = layer;
    w->transform()->SetPosition({0, 2, -4});
    auto* box = w->AddComponent<BoxCollider>();
    box->size = {20, 20, 1};
    box->isTrigger = trigger;
    return box;
  }
  float Behind() const { return -cam->transform()->position().z; }

  GameObject* target = nullptr;
  FollowCamera* cam = nullptr;
};

TEST_F(FollowCameraTest, AWallPullsTheCameraInFrontOfItFromTheFirstFrame) {
  BoxCollider* wall = Wall();
  Frames(1);
  EXPECT_LT(Behind(), 3.5f);
  EXPECT_GT(Behind(), 2.f);
  // Still there while the target stands, and it still looks at the target.
  Frames(30);
  EXPECT_LT(Behind(), 3.5f);
  EXPECT_GT(cam->transform()->forward().z, 0.5f);
  // The wall gone, it eases back out to its place.
  engine->DestroyImmediate(wall->gameObject());
  Seconds(3.f);
  EXPECT_NEAR(Behind(), cam->distance, 0.05f);
}

TEST_F(FollowCameraTest, TriggersAndVehiclesDoNotStopTheCamera) {
  struct Case {
    const char* name;
    int layer;
    bool trigger;
  } cases[] = {{"trigger", 0, true}, {"vehicle layer", 8, false}, {"ignore-raycast layer", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BoxCollider* wall = Wall(c.layer, c.trigger);
    Frames(2);
    EXPECT_NEAR(Behind(), cam->distance, 0.05f);
    engine->DestroyImmediate(wall->gameObject());
  }
}

}  // namespace
