// The profile page: the stored name, the Next button that a valid name shows, and the avatar choice
// with its click guard.
#include "platform/ui/Tween.h"
#include "tests/shell/MenuWorld.h"

namespace menutest {
namespace {

// Key and default value happen to be the same word, so the stored text "PlayerName" is the default
// and not a failed lookup. Waking also leaves the page and its Next button hidden.
TEST_F(MenuWorld, ProfilePageStoresTheDefaultNameOnlyWhenMissing) {
  Build();
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "PlayerName");
  EXPECT_FALSE(Shown(profileGo));
  EXPECT_FALSE(nextBtn->activeSelf());
}

TEST_F(MenuWorld, ProfilePageKeepsAStoredName) {
  PlayerPrefs::SetString("PlayerName", "Ada");
  Build();
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Ada");
}

// The limit lies between two and three characters. The name is read while a frame runs, so each
// change of text needs a frame before the store or the button can follow.
TEST_F(MenuWorld, ANameOfThreeCharactersIsStoredAndShowsNext) {
  Build();
  profile->Open();
  nameText->text = "Jo";
  Frames(2);
  EXPECT_FALSE(nextBtn->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "PlayerName");

  nameText->text = "Joe";
  Frames(1);
  EXPECT_TRUE(nextBtn->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Joe");

  // A shorter name afterwards stores nothing and leaves Next shown.
  nameText->text = "J";
  Frames(1);
  EXPECT_TRUE(nextBtn->activeSelf());
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "Joe");
}

// The name is long enough to be stored, so the untouched store shows that a hidden page does no
// checking.
TEST_F(MenuWorld, NameIsCheckedOnlyWhileThePageIsShown) {
  Build();
  nameText->text = "Hidden";
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetString("PlayerName"), "PlayerName");
}

// The click at 0.3 s is dropped. The one at 0.6 s counts, although it comes only 0.3 s after the
// dropped click, so an ignored click does not extend the guard. By then the chosen avatar has
// grown to 1.5, and a new choice shrinks the old one back to 1.
TEST_F(MenuWorld, AvatarClicksWithinHalfASecondAreIgnored) {
  Build();
  profile->Open();
  profile->SelectPic(1);
  EXPECT_EQ(SelectProfilePage::SelectPicNum, 1);
  Seconds(0.3f);
  profile->SelectPic(2);
  EXPECT_EQ(SelectProfilePage::SelectPicNum, 1);
  Seconds(0.3f);
  EXPECT_NEAR(avatars[1]->transform()->localScale.x, 1.5f, 1e-3f);
  EXPECT_NEAR(avatars[1]->transform()->localScale.y, 1.5f, 1e-3f);
  EXPECT_NEAR(avatars[2]->transform()->localScale.x, 1.f, 1e-3f);

  profile->SelectPic(2);
  EXPECT_EQ(SelectProfilePage::SelectPicNum, 2);
  Seconds(0.6f);
  EXPECT_NEAR(avatars[2]->transform()->localScale.x, 1.5f, 1e-3f);
  EXPECT_NEAR(avatars[1]->transform()->localScale.x, 1.f, 1e-3f);
  EXPECT_NEAR(avatars[0]->transform()->localScale.x, 1.f, 1e-3f);
}

// SelectPic hides the button at once; the name "Joe" is still valid, so the next frame's check
// brings it back.
TEST_F(MenuWorld, ChoosingAnAvatarHidesNextUntilTheNameCheckShowsItAgain) {
  Build();
  profile->Open();
  nameText->text = "Joe";
  Frames(1);
  profile->SelectPic(0);
  EXPECT_FALSE(nextBtn->activeSelf());
  Frames(1);
  EXPECT_TRUE(nextBtn->activeSelf());
}

TEST_F(MenuWorld, NextClosesTheProfileAndOpensTheMenu) {
  Build();
  profile->Open();
  profile->OpenMenu();
  EXPECT_FALSE(Shown(profileGo));
  EXPECT_TRUE(Shown(menuGo));
}

}  // namespace
}  // namespace menutest
