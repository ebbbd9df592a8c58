// The main menu's race-mode choice and the object kept for single-player races only.
#include "shell/SinglePlayerOnly.h"
#include "tests/shell/MenuWorld.h"

namespace menutest {
namespace {

// Presses the main menu's buttons by calling their methods and checks the shared
// Menu::isSinglePlayer flag and the page that opens. The second half builds a single object whose
// component reads the same flag on its first frame. The flag is static, so each test sets it to a
// known value or checks it after a button has written it.
class SinglePlayerRoads : public MenuWorld, public ::testing::WithParamInterface<void (*)(Menu*)> {};

TEST_P(SinglePlayerRoads, ChooseSinglePlayerAndOpenTheLevels) {
  Build();
  // Starts from the opposite mode, so the true seen later must come from the button.
  Menu::isSinglePlayer = false;
  menu->Open();
  GetParam()(menu);
  EXPECT_TRUE(Menu::isSinglePlayer);
  EXPECT_TRUE(Shown(levelsGo));
  EXPECT_FALSE(Shown(menuGo));
}

INSTANTIATE_TEST_SUITE_P(Buttons, SinglePlayerRoads,
                         ::testing::Values([](Menu* m) { m->SinglePlayer(); }, [](Menu* m) { m->TimeTrail(); }),
                         [](const auto& info) { return info.index == 0 ? "SinglePlayer" : "TimeTrail"; });

TEST_F(MenuWorld, MultiplayerButtonGoesToTheBusesWithoutTakingAStake) {
  Build();
  PlayerPrefs::SetInt("STORECOINS", 3000);
  BetModePage::BetAmount = 2500;
  menu->Open();
  menu->MultiPlayer();
  EXPECT_FALSE(Menu::isSinglePlayer);
  EXPECT_TRUE(Shown(busesGo));
  EXPECT_FALSE(Shown(menuGo));
  EXPECT_EQ(BetModePage::BetAmount, 2500);
  // A stake taken here would leave 3000 - 2500 = 500.
  EXPECT_EQ(Coins(), 3000);
}

struct OnlyCase {
  bool single;
  bool staysShown;
};

class SinglePlayerOnlyObject : public eng::test::TestWorld, public ::testing::WithParamInterface<OnlyCase> {};

TEST_P(SinglePlayerOnlyObject, HiddenOnItsFirstFrameInMultiplayer) {
  Menu::isSinglePlayer = GetParam().single;
  GameObject* go = Make("Timer");
  go->AddComponent<SinglePlayerOnly>();
  Frames(1);
  EXPECT_EQ(go->activeSelf(), GetParam().staysShown);
  // Tested once: a later change of mode does not hide it.
  Menu::isSinglePlayer = false;
  // Shows the object again in the multiplayer case, where the first frame hid it; a component that
  // tested every frame would hide it once more.
  go->SetActive(true);
  Frames(1);
  EXPECT_TRUE(go->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Modes, SinglePlayerOnlyObject, ::testing::Values(OnlyCase{true, true}, OnlyCase{false, false}),
                         [](const auto& info) { return info.param.single ? "SinglePlayer" : "Multiplayer"; });

}  // namespace
}  // namespace menutest
