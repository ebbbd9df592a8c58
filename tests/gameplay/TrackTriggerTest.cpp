// Track triggers: the finish and who was first, fail areas, boosters, the scripted car's trigger, the
// bus's damage and the marker key.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "gameplay/TrackTrigger.h"
#include "platform/core/Input.h"
#include "platform/core/Time.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Physics.h"
#include "platform/vehicle/PathMover.h"
#include "shell/LevelCompletePage.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"
#include "tests/gameplay/RaceFixture.h"

namespace {

using eng::GameObject;

// Calls the trigger handlers directly instead of moving bodies into each other, so a test depends
// on the tags it sets and not on the physics step.
class TrackTriggerTest : public RaceFixture {
 protected:
  TrackTrigger* Volume(const std::string& tag) {
    GameObject* go = Make(tag + "Volume");
    go->tag = tag;
    go->AddComponent<eng::BoxCollider>()->isTrigger = true;
    return go->AddComponent<TrackTrigger>();
  }
  // A plain collider with no body. The tests vary its tag alone, and it is a separate object from
  // the bus even when tagged Player.
  eng::Collider* Entering(const std::string& tag) {
    GameObject* go = Make("Entering" + tag);
    go->tag = tag;
    return go->AddComponent<eng::BoxCollider>();
  }
  // Set Menu::isSinglePlayer and LevelSelectPage::CurrentLevel before calling this, as the tests
  // below do, so that the race starts with them in place.
  void Race() {
    Build(15, 0);
    Wake();
    Frames(1);
  }
};

TEST_F(TrackTriggerTest, EveryEntryLogsBothTags) {
  Race();
  // The volume's own tag comes first in the log line, then three dots, then the tag of what
  // entered.
  Volume("Booster")->OnTriggerEnter(Entering("Untagged"));
  EXPECT_TRUE(Logged("Booster...Untagged"));
}

TEST_F(TrackTriggerTest, MultiplayerFinishOrderDecidesTheWinner) {
  struct Case {
    bool rivalFirst;
  };
  for (Case c : {Case{true}, Case{false}}) {
    SCOPED_TRACE(c.rivalFirst);
    Menu::isSinglePlayer = false;
    // Both flags are static, so the winner of the first round would otherwise still be set in the
    // second.
    LevelCompletePage::IsPlayerFirst = LevelCompletePage::IsAiFirst = false;
    Race();
    TrackTrigger* finish = Volume("Finish");
    eng::Collider* player = Entering("Player");
    eng::Collider* rivalBus = Entering("AI");
    if (c.rivalFirst) {
      // The rival's arrival is noted but does not end the race, which stays open until the player
      // crosses.
      finish->OnTriggerEnter(rivalBus);
      EXPECT_TRUE(hub->isAiReached);
      EXPECT_FALSE(hub->IsLevelComplete);
      finish->OnTriggerEnter(player);
    } else {
      finish->OnTriggerEnter(player);
      finish->OnTriggerEnter(rivalBus);
      EXPECT_TRUE(hub->isAiReached);
    }
    // The second arrival must not overwrite the first: with the rival first, IsAiFirst stays true
    // and IsPlayerFirst stays false after the player's entry.
    EXPECT_EQ(LevelCompletePage::IsPlayerFirst, !c.rivalFirst);
    EXPECT_EQ(LevelCompletePage::IsAiFirst, c.rivalFirst);
    EXPECT_TRUE(hub->IsLevelComplete);  // the player's finish always completes
    // Drops this round's objects and templates, so that the next Race() builds its own from
    // nothing.
    engine->Clear();
    levelTemplates.clear();
  }
}

TEST_F(TrackTriggerTest, SinglePlayerAiFinishOnlyStopsTheAi) {
  Race();
  Volume("Finish")->OnTriggerEnter(Entering("AI"));
  EXPECT_TRUE(hub->isAiReached);
  EXPECT_FALSE(LevelCompletePage::IsAiFirst);
  EXPECT_FALSE(LevelCompletePage::IsPlayerFirst);
  EXPECT_FALSE(hub->IsLevelComplete);
}

TEST_F(TrackTriggerTest, FailAreaFailsUnlessTheRaceIsComplete) {
  Race();
  TrackTrigger* fail = Volume("FailCube");
  fail->OnTriggerEnter(Entering("AI"));
  EXPECT_FALSE(hub->IsLevelFail);
  // Completion is forced by hand and then withdrawn, which shows that this flag alone kept the
  // same player entry from failing the level.
  hub->IsLevelComplete = true;
  fail->OnTriggerEnter(Entering("Player"));
  EXPECT_FALSE(hub->IsLevelFail);
  hub->IsLevelComplete = false;
  fail->OnTriggerEnter(Entering("Player"));
  EXPECT_TRUE(hub->IsLevelFail);
}

TEST_F(TrackTriggerTest, BoosterGivesThePlacedBusFullBoost) {
  Race();
  // The boost is read from the placed bus, not from the collider that entered: the Player tag
  // decides, and lm->_player receives the effect.
  auto* car = lm->_player->GetComponent<eng::CarController>();
  Volume("Booster")->OnTriggerEnter(Entering("AI"));
  EXPECT_EQ(car->boostInput, 0.f);
  Volume("Booster")->OnTriggerEnter(Entering("Player"));
  EXPECT_EQ(car->boostInput, 1.f);
}

// Race() is left out on purpose, so no bus is placed. The entry must still be logged and the
// handler must return normally.
TEST_F(TrackTriggerTest, BoosterWithoutABusDoesNothing) {
  Volume("Booster")->OnTriggerEnter(Entering("Player"));
  EXPECT_TRUE(Logged("Booster...Player"));
}

TEST_F(TrackTriggerTest, ScriptedCarTriggerFiresOnceAndOnlyWithACar) {
  Race();
  // AICar is left unset here. A player's entry then must not use the trigger up, so its collider
  // stays enabled.
  TrackTrigger* unarmed = Volume("AI_CAR_TRIGGER");
  unarmed->OnTriggerEnter(Entering("Player"));
  EXPECT_TRUE(unarmed->GetComponent<eng::Collider>()->enabled());

  TrackTrigger* armed = Volume("AI_CAR_TRIGGER");
  armed->gameObject()->AddComponent<eng::MeshFilter>();
  auto* mesh = armed->gameObject()->AddComponent<eng::MeshRenderer>();
  auto* mover = Make("ScriptedCar")->AddComponent<eng::PathMover>();
  mover->points.emplace_back(Make("P0")->transform());
  armed->AICar = mover;
  // The car and the renderer are attached before this frame, because the mesh is hidden once the
  // trigger has run its first frame.
  Frames(1);
  EXPECT_FALSE(mesh->enabled());  // invisible in play
  armed->OnTriggerEnter(Entering("AI"));
  EXPECT_FALSE(mover->isMoving());
  armed->OnTriggerEnter(Entering("Player"));
  EXPECT_TRUE(mover->isMoving());
  // Disabling its own collider is what limits the trigger to one firing. The rival's entry above
  // left it armed.
  EXPECT_FALSE(armed->GetComponent<eng::Collider>()->enabled());
}

TEST_F(TrackTriggerTest, CollisionsSpendTheAllowanceByLevel) {
  struct Case {
    int level;
    int survived;  // collisions before the one that empties it
  };
  // The tenth collision empties the allowance on levels 1 and 2, the fifth on levels 3 and 15. The
  // cases sit on both sides of the change between 2 and 3.
  for (Case c : {Case{1, 9}, Case{2, 9}, Case{3, 4}, Case{15, 4}}) {
    SCOPED_TRACE(c.level);
    // Race() passes the same arguments to Build in each round, so CurrentLevel is what varies
    // between the cases.
    LevelSelectPage::CurrentLevel = c.level;
    Race();
    ASSERT_NE(lm->_player.get(), nullptr);
    TrackTrigger* sensor = lm->_player->GetComponent<TrackTrigger>();
    // Uses the trigger component already on the bus if there is one, and adds one otherwise.
    if (!sensor) sensor = lm->_player->AddComponent<TrackTrigger>();
    for (int i = 0; i < c.survived; ++i) sensor->OnCollisionEnter(eng::Collision{});
    EXPECT_GT(lm->DamageAmount, 0.f);
    EXPECT_FALSE(hub->isGamePaused);
    sensor->OnCollisionEnter(eng::Collision{});
    EXPECT_EQ(lm->DamageAmount, 0.f);
    EXPECT_TRUE(hub->isGamePaused);
    EXPECT_FLOAT_EQ(damageBar->fillAmount(), 0.f);
    // One collision beyond empty: the amount has to stay at exactly zero and not go negative.
    sensor->OnCollisionEnter(eng::Collision{});
    EXPECT_EQ(lm->DamageAmount, 0.f);
    // The race has just been paused and the time scale is static, so it is put back to 1 before
    // the next round.
    eng::Time::timeScale = 1.f;
    engine->Clear();
    levelTemplates.clear();
  }
}

TEST_F(TrackTriggerTest, CollisionsCostNothingInMultiplayerOrOffTheBus) {
  Menu::isSinglePlayer = false;
  Race();
  TrackTrigger* sensor = lm->_player->AddComponent<TrackTrigger>();
  sensor->OnCollisionEnter(eng::Collision{});
  Volume("Booster")->OnCollisionEnter(eng::Collision{});
  EXPECT_EQ(lm->DamageAmount, 100.f);
}

TEST_F(TrackTriggerTest, MarkerKeyClonesEachTriggersCubeWithItsOwnNumbers) {
  GameObject* cube = Make("Cube");
  TrackTrigger* a = Volume("Finish");
  TrackTrigger* b = Volume("Booster");
  // Has no Cube assigned, so the key must leave its counter at zero.
  TrackTrigger* none = Volume("FailCube");
  a->Cube = cube;
  b->Cube = cube;
  a->transform()->SetPosition({5, 0, 1});
  b->transform()->SetPosition({-4, 0, 9});
  b->transform()->SetEulerAngles({0, 90, 0});
  // The key is down for one frame and up for the next, so each round counts as a fresh press and
  // two rounds bring Temp to 2.
  for (int press = 0; press < 2; ++press) {
    eng::Input::SetKey(eng::KeyCode::Z, true);
    Frames(1);
    eng::Input::SetKey(eng::KeyCode::Z, false);
    Frames(1);
  }
  EXPECT_EQ(a->Temp, 2);
  EXPECT_EQ(b->Temp, 2);
  EXPECT_EQ(none->Temp, 0);
  // Both triggers number from 1, so each clone name occurs twice and cannot tell the owners apart.
  // The position does: two clones belong at (5, 0, 1) and two at (-4, 0, 9).
  int near_a = 0, near_b = 0;
  for (const char* n : {"Cube_1", "Cube_2"})
    for (GameObject* c : Named(n)) {
      if (glm::distance(c->transform()->position(), a->transform()->position()) < 1e-4f) ++near_a;
      if (glm::distance(c->transform()->position(), b->transform()->position()) < 1e-4f) {
        ++near_b;
        // The second trigger was turned by 90 degrees, so this shows that a clone takes the
        // trigger's rotation as well as its place.
        EXPECT_NEAR(c->transform()->eulerAngles().y, 90.f, 1e-3f);
      }
    }
  EXPECT_EQ(near_a, 2);
  EXPECT_EQ(near_b, 2);
}

}  // namespace
