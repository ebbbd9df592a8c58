// The multiplayer progress bar: markers placed by each racer's straight-line distance to the finish.
#include <gtest/gtest.h>

#include "gameplay/RaceProgressBar.h"
#include "shell/Menu.h"
#include "tests/gameplay/RaceFixture.h"

namespace {

using eng::GameObject;

class RaceProgressBarTest : public RaceFixture {
 protected:
  // Finish 100 ahead of both spawn markers; bar from x 0 to x 200.
  RaceProgressBar* MakeBar() {
    GameObject* finish = Make("FinishLine");
    finish->tag = "Finish";
    // Same x and height as the player's marker, which makes the player's distance exactly 100. The
    // rival starts 6 to the side, at about 100.18.
    finish->transform()->SetPosition({3, 0.6f, 100});
    GameObject* bar = Make("Bar");
    start = Make("Start", bar->transform());
    end = Make("End", bar->transform());
    end->transform()->SetPosition({200, 0, 0});
    // The bar is not given these two markers; it has to find them by name, so the names must stay
    // as they are.
    aiMarker = Make("AI_Car_Map_1", bar->transform());
    playerMarker = Make("Player_Car_Map", bar->transform());
    // An x off the bar shows whether a marker was moved at all, and the odd y and z show that just
    // x changes.
    aiMarker->transform()->SetPosition({-50, 7, 1});
    playerMarker->transform()->SetPosition({-50, 3, 2});
    auto* pb = bar->AddComponent<RaceProgressBar>();
    pb->Bar_Start = start;
    pb->Bar_Finish = end;
    return pb;
  }
  GameObject *start = nullptr, *end = nullptr, *aiMarker = nullptr, *playerMarker = nullptr;
};

TEST_F(RaceProgressBarTest, SinglePlayerHidesTheBar) {
  Build(1, 0);
  Wake();
  RaceProgressBar* pb = MakeBar();
  Seconds(1.f);
  EXPECT_FALSE(pb->gameObject()->activeSelf());
  // A total of zero means that the distance was never measured.
  EXPECT_EQ(pb->Player_TotalDis, 0.f);
  EXPECT_EQ(playerMarker->transform()->position().x, -50.f);
}

TEST_F(RaceProgressBarTest, MarkersFollowTheDistanceToTheFinishUnclamped) {
  Menu::isSinglePlayer = false;
  Build(1, 0);
  Wake();
  RaceProgressBar* pb = MakeBar();
  // This wait and the next stop on either side of 0.2 s, at 0.1 and 0.25.
  Seconds(0.1f);
  EXPECT_EQ(pb->Player_TotalDis, 0.f);  // measured 0.2 s in, once both buses stand
  Seconds(0.15f);
  EXPECT_EQ(pb->GameFinish->name, "FinishLine");
  EXPECT_EQ(pb->Bar_AI_car_1.get(), aiMarker);
  EXPECT_EQ(pb->Bar_Player_Car.get(), playerMarker);
  EXPECT_NEAR(pb->Player_TotalDis, 100.f, 1e-3f);
  EXPECT_GT(pb->Aicar_1_TotalDis, 100.f);

  // Rigid-body-free buses stay where they are put.
  lm->_player->transform()->SetPosition({3, 0.6f, 50});
  // The distance is now 120 against about 100.18 at the start, a progress of about -0.2, which
  // puts the marker near x -40, before the start of the bar.
  lm->_ai[0]->transform()->SetPosition({3, 0.6f, -20});  // farther than at the start
  Frames(1);
  // Half of the 100 remains, so the marker stands halfway along the bar's 200.
  EXPECT_NEAR(playerMarker->transform()->position().x, 100.f, 1e-2f);
  EXPECT_EQ(playerMarker->transform()->position().y, 3.f);
  EXPECT_EQ(playerMarker->transform()->position().z, 2.f);
  EXPECT_LT(aiMarker->transform()->position().x, 0.f);
  lm->_player->transform()->SetPosition({3, 0.6f, 100});
  Frames(1);
  EXPECT_NEAR(playerMarker->transform()->position().x, 200.f, 1e-2f);
}

TEST_F(RaceProgressBarTest, WithoutTheRivalTheMarkersStay) {
  Menu::isSinglePlayer = false;
  Build(1, 0);
  // Emptied before Wake, so no rival is placed. The player's marker must stay put as well,
  // although the player's bus is there.
  lm->ALLAIBUSES.clear();
  Wake();
  RaceProgressBar* pb = MakeBar();
  Seconds(1.f);
  EXPECT_EQ(pb->Aicar_1_TotalDis, 0.f);
  EXPECT_EQ(aiMarker->transform()->position().x, -50.f);
  EXPECT_EQ(playerMarker->transform()->position().x, -50.f);
}

}  // namespace
