// The race world as the shipped level and bus prefabs build it: buildings are solid, the world ends
// at walls, and the ground under the wheels decides how well a bus pulls away.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/Input.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "shell/TerrainTextureProbe.h"
#include "tests/support/TestWorld.h"

namespace {

using eng::GameObject;
using eng::Vector3;

class WorldBoundsTest : public eng::test::TestWorld {
 protected:
  // Level 1 (no waypoint traffic); its crossing car stays parked out of the way.
  void SetUp() override {
    TestWorld::SetUp();
    level = PlacePrefab("prefabs/levels/Level_1");
    ASSERT_TRUE(level);
    if (eng::Transform* car = level->transform()->Find("ScriptedCar")) car->gameObject()->SetActive(false);
  }
  void TearDown() override {
    eng::Input::SetKey(eng::KeyCode::Up, false);
    TestWorld::TearDown();
  }
  GameObject* Child(const std::string& name) {
    eng::Transform* t = level->transform()->Find(name);
    EXPECT_NE(t, nullptr) << name;
    return t ? t->gameObject() : nullptr;
  }
  // The free bus, standing at pos and heading yaw degrees.
  GameObject* Bus(Vector3 pos, float yaw) {
    GameObject* bus = PlacePrefab("prefabs/buses/Bus1");
    bus->transform()->SetPosition(pos);
    bus->transform()->SetEulerAngles({0.f, yaw, 0.f});
    return bus;
  }
  // Full throttle for the given seconds.
  void Drive(float seconds) {
    eng::Input::SetKey(eng::KeyCode::Up, true);
    Frames(static_cast<int>(seconds * 60.f));
    eng::Input::SetKey(eng::KeyCode::Up, false);
  }

  GameObject* level = nullptr;
};

TEST_F(WorldBoundsTest, ABusDrivenIntoAHouseStopsAtItsWall) {
  // A house of the left row; the bus comes at it from the road, square to its side.
  GameObject* house = Child("House_6_L");
  ASSERT_TRUE(house);
  ASSERT_NE(house->GetComponent<eng::BoxCollider>(), nullptr);
  const Vector3 h = house->transform()->position();
  const float halfWidth = house->transform()->localScale.x / 2;
  GameObject* bus = Bus({h.x + 26.f, 0.6f, h.z}, -90.f);  // from the road, facing -x
  Drive(10.f);
  const Vector3 p = bus->transform()->position();
  // The bus's nose (4 m ahead of its centre) is held at the wall it faces, not inside or past it.
  EXPECT_GT(p.x - 4.f, h.x + halfWidth - 0.5f) << "the bus went into the house: x " << p.x;
  EXPECT_LT(p.x, h.x + 12.f) << "the bus never reached the house";
  EXPECT_LT(glm::length(bus->GetComponent<eng::Rigidbody>()->velocity()), 3.f);
}

TEST_F(WorldBoundsTest, ABusDrivenOffTheMapIsStoppedAtItsEdge) {
  GameObject* ground = Child("Ground");
  ASSERT_TRUE(ground);
  const Vector3 gc = ground->transform()->position();
  const Vector3 half = ground->GetComponent<eng::BoxCollider>()->size * 0.5f;
  // Across the grass, away from the road, towards the west edge 150 m off.
  GameObject* bus = Bus({gc.x - half.x + 150.f, 0.6f, gc.z + 60.f}, -90.f);
  Drive(25.f);
  const Vector3 p = bus->transform()->position();
  EXPECT_GT(p.x, gc.x - half.x) << "the bus left the world";
  EXPECT_LT(p.x, gc.x - half.x + 20.f) << "the bus never reached the edge";
  EXPECT_GT(p.y, 0.f) << "the bus fell off";
}

// The same bus, the same throttle: beside the road on the grass it pulls away slower.
TEST_F(WorldBoundsTest, LeavingTheRoadSlowsTheBus) {
  const Vector3 road{2.8f, 0.6f, 20.f}, grass{-50.f, 0.6f, 20.f};
  ASSERT_EQ(TerrainTextureProbe::GetMainTexture(road), 0);
  ASSERT_EQ(TerrainTextureProbe::GetMainTexture(grass), 1);
  GameObject* onRoad = Bus(road, 0.f);
  GameObject* onGrass = Bus(grass, 0.f);
  Drive(8.f);
  const float roadRun = onRoad->transform()->position().z - road.z;
  const float grassRun = onGrass->transform()->position().z - grass.z;
  EXPECT_GT(roadRun, 40.f);
  EXPECT_LT(grassRun, roadRun * 0.85f) << "road " << roadRun << " m, grass " << grassRun << " m";
  EXPECT_GT(grassRun, roadRun * 0.3f) << "grass should slow the bus, not hold it";
}

}  // namespace
