// The race controller: what a race is built from, its start sequence, its traffic, its damage check,
// and a race that goes on when pieces of the scene are missing.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "platform/core/Time.h"
#include "platform/render/RenderSettings.h"
#include "platform/vehicle/FollowCamera.h"
#include "shell/LevelSelectPage.h"
#include "shell/BusSelectPanel.h"
#include "shell/Menu.h"
#include "tests/gameplay/RaceFixture.h"

namespace {

using eng::GameObject;
using eng::Vector3;

class LevelManagerTest : public RaceFixture {};

// LevelSelectPage::CurrentLevel counts from 1 while AllLevels counts from 0, so 2 must bring up
// the entry that the fixture named Level_2.
TEST_F(LevelManagerTest, SinglePlayerBuildsTheChosenLevelAndPlacesTheBus) {
  LevelSelectPage::CurrentLevel = 2;
  Build();
  Wake();
  EXPECT_EQ(LevelManager::Obj.get(), lm);
  ASSERT_NE(lm->_level.get(), nullptr);
  EXPECT_EQ(lm->_level->name, "Level_2");
  EXPECT_TRUE(lm->_level->activeSelf());
  EXPECT_EQ(lm->StartTrafficPosi.get(), lm->_level->transform()->Find("AI_Traffic")->gameObject());
  EXPECT_EQ(lm->EndTrafficPosi.get(), lm->_level->transform()->Find("AI_TRAFFIC_END")->gameObject());
  EXPECT_TRUE(pauseBtn->activeSelf());
  EXPECT_FALSE(backBtn->activeSelf());
  EXPECT_FALSE(backMulti->activeSelf());
  EXPECT_FALSE(countDown->activeSelf());
  // The checks above hold as soon as Wake returns; the bus is looked up after a frame has run.
  Frames(1);
  GameObject* placed = lm->_player.get();
  ASSERT_NE(placed, nullptr);
  // The bus on the road is an active copy. The template in ALLBUSES is a different object.
  EXPECT_NE(placed, bus);
  EXPECT_TRUE(placed->activeSelf());
  GameObject* marker = lm->_level->transform()->Find("Player_posi")->gameObject();
  EXPECT_LT(glm::distance(placed->transform()->position(), marker->transform()->position()), 1e-4f);
  // Position and rotation have different sources: the marker is unturned, while the fixture yaws
  // the bus template by 10 degrees.
  EXPECT_NEAR(placed->transform()->eulerAngles().y, 10.f, 1e-3f);  // the template's rotation
  EXPECT_FALSE(marker->GetComponent<eng::MeshRenderer>()->enabled());
  // The value comes from the maxSpeed of 100 that the fixture gives the bus template's
  // CarController.
  EXPECT_EQ(lm->PlayerSpeed, 100.f);
  EXPECT_TRUE(Logged("PlayerSpeed:===100"));
  EXPECT_EQ(lm->DamageAmount, 100.f);
  EXPECT_EQ(lm->_ai[0].get(), nullptr);
  // The follow camera falls back to the placed bus.
  ASSERT_TRUE(eng::FollowCamera::findTarget);
  EXPECT_EQ(eng::FollowCamera::findTarget(), placed->transform());
}

TEST_F(LevelManagerTest, HelpShowsForFiveSecondsOnLevelOneOnly) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    LevelSelectPage::CurrentLevel = level;
    Build();
    Wake();
    Frames(1);
    EXPECT_EQ(help->activeSelf(), level == 1);
    // One frame plus 4.9 s is about 4.92 s, just short of the switch-off; the 0.2 s below takes it
    // to about 5.12 s, just past it.
    Seconds(4.9f);
    EXPECT_EQ(help->activeSelf(), level == 1);
    Seconds(0.2f);
    EXPECT_FALSE(help->activeSelf());
    Seconds(6.f);
    EXPECT_FALSE(countDown->activeSelf());  // never in single player
    // Build appends to the template lists, so they are emptied along with the world. Otherwise the
    // next controller would be handed pointers from the previous round.
    engine->Clear();
    levelTemplates.clear();
    trafficTemplates.clear();
  }
}

TEST_F(LevelManagerTest, SkyFollowsTheLevelNumber) {
  // The skybox is global and outlives each round, so the scene's own is kept here and put back
  // before each case. Otherwise level 16 would be compared against the sky of level 15.
  const eng::Material scene = eng::RenderSettings::skybox;
  struct Case {
    int level;
    int sky;  // -1: the scene's own
  };
  // The expected skies repeat in threes: (level - 1) % 3 gives 13 % 3 = 1 for level 14 and 14 % 3
  // = 2 for level 15. Level 16 is past the range and leaves the sky alone.
  for (Case c : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{4, 0}, Case{14, 1}, Case{15, 2}, Case{16, -1}}) {
    SCOPED_TRACE(c.level);
    eng::RenderSettings::skybox = scene;
    LevelSelectPage::CurrentLevel = c.level;
    // One level template is enough even for levels 2 to 16: the sky follows the number, whether or
    // not AllLevels has an entry for it.
    Build(1, 0);
    Wake();
    Frames(1);
    EXPECT_EQ(eng::RenderSettings::skybox, c.sky < 0 ? scene : lm->SkyBox[static_cast<size_t>(c.sky)]);
    engine->Clear();
    levelTemplates.clear();
  }
}

TEST_F(LevelManagerTest, StartTrafficTakesFivePoolEntriesFiveSecondsApart) {
  Build(1, 8);
  Wake();
  Frames(1);
  EXPECT_EQ(lm->StartTrafficIndex, 1);  // the first car at once
  Seconds(4.9f);
  EXPECT_EQ(lm->StartTrafficIndex, 1);
  Seconds(0.2f);
  EXPECT_EQ(lm->StartTrafficIndex, 2);
  // Cars come at about 0, 5, 10, 15 and 20 s. The clock now stands near 25.1 s, so a sixth would
  // have shown up if the count were not capped, as the pool still has three entries left.
  Seconds(20.f);
  EXPECT_EQ(lm->StartTrafficIndex, 5);
  // The repeating call is looked up by its name as a string, so this spelling must match the
  // controller's or the check passes for nothing.
  EXPECT_FALSE(lm->IsInvoking("GenarateStartTraffic"));
  const Vector3 start = lm->StartTrafficPosi->transform()->position();
  for (int i = 0; i < 8; ++i) {
    auto cars = Named("Traffic" + std::to_string(i));
    // Named skips inactive objects, so the template of the same name is not counted and one match
    // means one placed copy.
    ASSERT_EQ(cars.size(), i < 5 ? 1u : 0u) << i;
    if (i >= 5) continue;
    EXPECT_EQ(cars[0]->GetComponent<eng::AiCarController>()->speedLimit, 200.f);
    EXPECT_LT(glm::distance(cars[0]->transform()->position(), start), 1e-4f);
  }
}

TEST_F(LevelManagerTest, AShortPoolPlacesOneCarPerEntry) {
  Build(1, 2);
  Wake();
  // Long enough for all five start slots, yet the index stops at the pool's size of two instead of
  // running past its end or starting over.
  Seconds(30.f);
  EXPECT_EQ(lm->StartTrafficIndex, 2);
  EXPECT_EQ(CountNamed("Traffic0") + CountNamed("Traffic1"), 2);
}

TEST_F(LevelManagerTest, EndTrafficTakesThreeEntriesWithFallingLimits) {
  Build(1, 8);
  Wake();
  Frames(1);
  // One call more than there are cars to give: the fourth must change neither the index nor the
  // speed, and must log nothing.
  for (int call = 0; call < 4; ++call) lm->GenarateEndTraffic();
  EXPECT_EQ(lm->EndTrafficIndex, 3);
  // The limits fall by 10 per car, 80, 70, 60, so after three cars the next value stands at 50.
  EXPECT_EQ(lm->EndSpeed, 50);
  EXPECT_TRUE(Logged("EndTrafficIndex:==3"));
  EXPECT_FALSE(Logged("EndTrafficIndex:==4"));
  const GameObject* marker = lm->EndTrafficPosi.get();
  const float limits[] = {80.f, 70.f, 60.f};
  std::vector<GameObject*> ends;
  for (int i = 0; i < 3; ++i) {
    // Entry i now has its start traffic copy (entry 0 only, one frame in) and its end traffic copy.
    GameObject* end = nullptr;
    // Both copies of entry 0 carry the same name, so they are told apart by place: the start
    // marker is at z 60 and the end marker at z 400.
    for (GameObject* c : Named("Traffic" + std::to_string(i)))
      if (glm::distance(c->transform()->position(), marker->transform()->position()) < 1e-3f) end = c;
    ASSERT_NE(end, nullptr) << i;
    EXPECT_EQ(end->GetComponent<eng::AiCarController>()->speedLimit, limits[i]);
    EXPECT_FALSE(end->GetComponent<AiSpeedVariator>()->enabled());
    // The heading is the end marker's half turn; the traffic templates themselves are unturned.
    EXPECT_NEAR(end->transform()->eulerAngles().y, 180.f, 1e-3f);
    ends.push_back(end);
  }
  // The switched-off variator keeps the limit for the whole race.
  Seconds(60.f);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(ends[static_cast<size_t>(i)]->GetComponent<eng::AiCarController>()->speedLimit, limits[i]);
}

TEST_F(LevelManagerTest, MultiplayerRacesTheRivalOnARandomLevel) {
  // The mode has to be set before Wake, because the level, the buttons and the damage panel are
  // already settled when Wake returns.
  Menu::isSinglePlayer = false;
  LevelSelectPage::CurrentLevel = 1;
  // Fifteen levels, one for each number the draw may give, so that a level is built whichever
  // comes up.
  Build(15, 8);
  Wake();
  // The draw overwrites the level chosen above. Since its result is random, the test checks its
  // range and that the level built agrees with it.
  const int chosen = LevelSelectPage::CurrentLevel;
  EXPECT_GE(chosen, 1);
  EXPECT_LE(chosen, 15);
  ASSERT_NE(lm->_level.get(), nullptr);
  EXPECT_EQ(lm->_level->name, "Level_" + std::to_string(chosen));
  EXPECT_FALSE(pauseBtn->activeSelf());
  EXPECT_FALSE(backBtn->activeSelf());
  EXPECT_TRUE(backMulti->activeSelf());
  EXPECT_FALSE(damagePanel->activeSelf());
  Frames(1);
  GameObject* placed = lm->_ai[0].get();
  ASSERT_NE(placed, nullptr);
  auto* ai = placed->GetComponent<eng::AiCarController>();
  EXPECT_EQ(ai->speedLimit, 100.f);
  // The rival already stands on the road, but its controller stays off until the countdown ends
  // after five seconds.
  EXPECT_FALSE(ai->enabled());
  EXPECT_TRUE(Logged("AISpeed:===100"));
  // The template's label reads "1st", so an empty text shows that it was cleared on the placed
  // copy.
  EXPECT_EQ(placed->transform()->Find("MyPosi")->gameObject()->GetComponent<eng::TextMesh>()->text, "");
  EXPECT_FALSE(lm->_level->transform()->Find("AI_Posi_1")->gameObject()->GetComponent<eng::MeshRenderer>()->enabled());
  // The draw may land on level 1, which shows the help in single player; here it must stay hidden
  // all the same.
  EXPECT_FALSE(help->activeSelf());
  EXPECT_TRUE(countDown->activeSelf());
  Seconds(4.9f);
  EXPECT_TRUE(countDown->activeSelf());
  EXPECT_FALSE(ai->enabled());
  Seconds(0.2f);
  EXPECT_FALSE(countDown->activeSelf());
  EXPECT_TRUE(ai->enabled());
  Seconds(20.f);
  // Some 25 s have passed with eight cars in the pool, the time in which single player places
  // five.
  EXPECT_EQ(lm->StartTrafficIndex, 0);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(CountNamed("Traffic" + std::to_string(i)), 0);
}

TEST_F(LevelManagerTest, CheckDamagFillsTheBarAndOpensTheResumePageWhenSpent) {
  Build(1, 0);
  Wake();
  Frames(1);
  // Field and argument are kept in step: 40 left of an allowance of 100 is a fill of 0.4.
  lm->DamageAmount = 40.f;
  lm->CheckDamag(0.4f);
  EXPECT_FLOAT_EQ(damageBar->fillAmount(), 0.4f);
  EXPECT_FALSE(hub->isGamePaused);
  lm->DamageAmount = 0.f;
  lm->CheckDamag(0.f);
  EXPECT_FLOAT_EQ(damageBar->fillAmount(), 0.f);
  EXPECT_TRUE(hub->isGamePaused);
  EXPECT_EQ(eng::Time::timeScale, 0.f);
}

TEST_F(LevelManagerTest, SpentAllowanceAfterTheFinishOpensNothing) {
  Build(1, 0);
  Wake();
  Frames(1);
  // With the level already complete, even an overspent allowance must not pause the game: a resume
  // page would then cover the finish.
  hub->IsLevelComplete = true;
  lm->DamageAmount = 0.f;
  lm->CheckDamag(-0.2f);
  EXPECT_FLOAT_EQ(damageBar->fillAmount(), 0.f);  // the bar clamps
  EXPECT_FALSE(hub->isGamePaused);
  EXPECT_EQ(eng::Time::timeScale, 1.f);
}

TEST_F(LevelManagerTest, MissingPiecesLeaveThoseVehiclesOut) {
  struct Case {
    const char* what;
    // A plain function pointer is enough here, since the lambdas below capture nothing and get the
    // fixture and the controller as arguments.
    void (*spoil)(RaceFixture&, LevelManager&);
    bool bus, traffic;
  };
  const Case cases[] = {
      {"level entry missing", [](RaceFixture&, LevelManager& m) { m.AllLevels.clear(); }, false, false},
      {"level entry empty", [](RaceFixture&, LevelManager& m) { m.AllLevels[0] = nullptr; }, false, false},
      {"bus index beyond the list", [](RaceFixture&, LevelManager&) { BusSelectPanel::CurrentBusNo = 7; }, false, true},
      {"bus entry empty", [](RaceFixture&, LevelManager& m) { m.ALLBUSES[0] = nullptr; }, false, true},
      {"traffic entry empty", [](RaceFixture&, LevelManager& m) { m.AllAiTraffic[0] = nullptr; }, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The bus number is static, and the third case sets it to 7. Without this reset the cases
    // after it would also lack a bus.
    BusSelectPanel::CurrentBusNo = 0;
    Build(1, 2);
    // The damage is done between Build and Wake, so the controller meets it on its first run.
    c.spoil(*this, *lm);
    Wake();
    Seconds(12.f);
    EXPECT_EQ(lm->_player.get() != nullptr, c.bus);
    // Traffic1 is the second pool entry, due at 5 s. In the last case entry 0 is empty, so this
    // shows that the gap does not stop the cars behind it.
    EXPECT_EQ(CountNamed("Traffic1") == 1, c.traffic);
    // No result is checked for these calls; they have to run through without the missing pieces.
    lm->GenarateEndTraffic();
    lm->CheckDamag(1.f);
    Frames(2);
    engine->Clear();
    levelTemplates.clear();
    trafficTemplates.clear();
  }
}

TEST_F(LevelManagerTest, VehiclesWithoutControllersKeepTheirOwnSpeed) {
  Menu::isSinglePlayer = false;
  Build(1, 2);
  bus->GetComponent<eng::CarController>()->set_enabled(false);
  // The controllers are taken off the templates before Wake, so the copies placed later have none
  // either.
  engine->DestroyImmediate(bus->GetComponent<eng::CarController>());
  engine->DestroyImmediate(rival->GetComponent<eng::AiCarController>());
  engine->DestroyImmediate(trafficTemplates[0]->GetComponent<eng::AiCarController>());
  // A value unlike the 100 of the fixture's bus, so that an unchanged field can be told from one
  // that was filled in.
  lm->PlayerSpeed = 77.f;
  Wake();
  Seconds(6.f);
  ASSERT_NE(lm->_player.get(), nullptr);
  ASSERT_NE(lm->_ai[0].get(), nullptr);
  EXPECT_EQ(lm->PlayerSpeed, 77.f);
  EXPECT_TRUE(Logged("PlayerSpeed:===77"));
  EXPECT_FALSE(Logged("AISpeed:==="));
  lm->GenarateEndTraffic();
  // The car counts as placed even though entry 0 has no controller to take a speed limit.
  EXPECT_EQ(lm->EndTrafficIndex, 1);
}

TEST_F(LevelManagerTest, MissingMarkersPlaceNothingThere) {
  Build(1, 2);
  for (const char* m : {"Player_posi", "AI_Traffic", "AI_TRAFFIC_END"})
    engine->DestroyImmediate(levelTemplates[0]->transform()->Find(m)->gameObject());
  Wake();
  Seconds(11.f);
  EXPECT_EQ(lm->_player.get(), nullptr);
  EXPECT_FALSE(Logged("PlayerSpeed:==="));
  // With no marker the index does not advance, though by 11 s both pool entries would have had
  // their turn.
  EXPECT_EQ(lm->StartTrafficIndex, 0);
  lm->GenarateEndTraffic();
  EXPECT_EQ(lm->EndTrafficIndex, 0);
  EXPECT_EQ(eng::FollowCamera::findTarget(), nullptr);
}

}  // namespace
