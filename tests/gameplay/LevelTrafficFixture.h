#pragma once
// One level prefab in the world with its waypoint traffic, for the tests that run a level's traffic.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestWorld.h"

class LevelTrafficFixture : public eng::test::TestWorld, public ::testing::WithParamInterface<int> {
 protected:
  // Places Level_n and returns it; traffic is the level's own "Traffic" child or, where the level keeps
  // its road clear (the first), the level's traffic prefab placed beside it. Null on failure.
  eng::GameObject* PlaceLevel(int n, eng::GameObject*& traffic) {
    traffic = nullptr;
    eng::GameObject* level = PlacePrefab("prefabs/levels/Level_" + std::to_string(n));
    if (!level) return nullptr;
    eng::Transform* own = level->transform()->Find("Traffic");
    traffic = own ? own->gameObject() : PlacePrefab("prefabs/levels/traffic/Level" + std::to_string(n) + "_Traffic");
    return level;
  }
};
