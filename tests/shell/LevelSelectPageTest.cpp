// The level grid: its lock pass and scroll by the mode's unlock count, and the level choice.
#include "tests/shell/MenuWorld.h"

namespace menutest {
namespace {

TEST_F(MenuWorld, LevelPageCreatesTheUnlockCounterOnlyWhenMissing) {
  Build();
  // The default of -1 would show if the key were missing, so the 1 must have been written during
  // set-up, before the page is ever opened.
  EXPECT_EQ(PlayerPrefs::GetInt("LEVELSUNLOCK", -1), 1);
  EXPECT_FALSE(Shown(levelsGo));
}

TEST_F(MenuWorld, LevelPageKeepsAnExistingUnlockCounter) {
  PlayerPrefs::SetInt("LEVELSUNLOCK", 7);
  Build();
  EXPECT_EQ(PlayerPrefs::GetInt("LEVELSUNLOCK"), 7);
}

// A stored unlock count and the x position the grid must have after the page opens.
struct LockCase {
  int unlocked;
  float x;
};

class LockPass : public MenuWorld, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockPass, UnlocksTheFirstLevelsAndScrollsTheGrid) {
  Build();
  // Stored after Build, so the page has to read the count each time it opens and cannot rely on a
  // value from set-up.
  PlayerPrefs::SetInt("LEVELSUNLOCK", GetParam().unlocked);
  levels->Open();
  EXPECT_EQ(levels->totallevels, 15);
  // Ends at 0 for every case below, so this field does not hold the number of unlocked levels once
  // the page is open.
  EXPECT_EQ(levels->unlokedlevelcount, 0);
  for (int i = 0; i < 15; ++i) {
    eng::Transform* entry = grid->transform()->GetChild(i);
    // Entries count from 0 and levels from 1: with 5 unlocked, entries 0 to 4 are open and entry
    // 5, shown as level 6, is locked.
    const bool open = i < GetParam().unlocked;
    SCOPED_TRACE(i);
    EXPECT_EQ(entry->Find("Text")->gameObject()->GetComponent<Text>()->text, "LEVEL  " + std::to_string(i + 1));
    EXPECT_EQ(entry->Find("Level_Unlock")->gameObject()->activeSelf(), open);
    EXPECT_EQ(entry->Find("Level_Lock")->gameObject()->activeSelf(), !open);
    EXPECT_TRUE(entry->Find("Frame")->gameObject()->activeSelf());
  }
  // Only x depends on the count; y and z must come out the same in every case.
  EXPECT_EQ(grid->transform()->localPosition.x, GetParam().x);
  EXPECT_EQ(grid->transform()->localPosition.y, -10.f);
  EXPECT_EQ(grid->transform()->localPosition.z, 3.f);
}

// The counts sit at the edges of the scroll steps: 4 and 5, 10 and 11, 15 and 16. A count of 16,
// reached by completing level 15, opens all entries and puts the grid back at 0.
INSTANTIATE_TEST_SUITE_P(Counts, LockPass,
                         ::testing::Values(LockCase{0, 0.f}, LockCase{1, 0.f}, LockCase{4, 0.f}, LockCase{5, -1212.f},
                                           LockCase{10, -1212.f}, LockCase{11, -2400.f}, LockCase{15, -2400.f},
                                           LockCase{16, 0.f}),
                         [](const auto& info) { return "Unlocked" + std::to_string(info.param.unlocked); });

TEST_F(MenuWorld, MultiplayerGridFollowsItsOwnCounterButTheChoiceTestsSinglePlayer) {
  Build();
  Menu::isSinglePlayer = false;
  PlayerPrefs::SetInt("LEVELSUNLOCK", 2);
  PlayerPrefs::SetInt("LEVELS_UNLOCK_MULTIPLAYER", 6);
  levels->Open();
  // The multiplayer count of 6 opens entries 0 to 5 and falls in the same scroll step as 5 and 10.
  EXPECT_TRUE(grid->transform()->GetChild(5)->Find("Level_Unlock")->gameObject()->activeSelf());
  EXPECT_FALSE(grid->transform()->GetChild(6)->Find("Level_Unlock")->gameObject()->activeSelf());
  EXPECT_EQ(grid->transform()->localPosition.x, -1212.f);

  // The choice is compared with LEVELSUNLOCK, which is 2 here, so 4 is refused and 2 is accepted.
  levels->SelectLevel(4);
  EXPECT_EQ(LevelSelectPage::CurrentLevel, 1);
  EXPECT_TRUE(Shown(levelsGo));
  levels->SelectLevel(2);
  EXPECT_EQ(LevelSelectPage::CurrentLevel, 2);
}

TEST_F(MenuWorld, ChoosingALockedLevelDoesNothing) {
  Build();
  PlayerPrefs::SetInt("LEVELSUNLOCK", 2);
  levels->Open();
  levels->SelectLevel(3);
  EXPECT_EQ(LevelSelectPage::CurrentLevel, 1);
  EXPECT_TRUE(Shown(levelsGo));
  EXPECT_FALSE(Shown(busesGo));
}

TEST_F(MenuWorld, ChoosingAnUnlockedLevelGoesOnToTheBuses) {
  Build();
  PlayerPrefs::SetInt("LEVELSUNLOCK", 3);
  levels->Open();
  // A level equal to the count is the highest that can be chosen; the test above covers the first
  // one past it.
  levels->SelectLevel(3);
  EXPECT_EQ(LevelSelectPage::CurrentLevel, 3);
  EXPECT_FALSE(Shown(levelsGo));
  EXPECT_TRUE(Shown(busesGo));
}

TEST_F(MenuWorld, BackFromTheLevelsOpensTheMainMenu) {
  Build();
  levels->Open();
  levels->OpenMenuPage();
  EXPECT_FALSE(Shown(levelsGo));
  EXPECT_TRUE(Shown(menuGo));
}

TEST_F(MenuWorld, AnUnlockCounterMissingFromTheStoreLocksEveryLevel) {
  Build();
  // Must follow Build, which would create the key again. Without it the count reads as 0, so even
  // level 1 is locked.
  PlayerPrefs::DeleteKey("LEVELSUNLOCK");
  levels->Open();
  EXPECT_TRUE(grid->transform()->GetChild(0)->Find("Level_Lock")->gameObject()->activeSelf());
  levels->SelectLevel(1);
  EXPECT_EQ(LevelSelectPage::CurrentLevel, 1);
  // CurrentLevel is 1 with or without a choice, so it is the page still being open that proves the
  // refusal.
  EXPECT_TRUE(Shown(levelsGo));
}

}  // namespace
}  // namespace menutest
