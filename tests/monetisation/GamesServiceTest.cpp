// The games-service manager checks sign-in once per manager, honours the stored flag and reports the
// first achievement position of a level; its buttons go through the ad manager.
#include "monetisation/AchievementsButton.h"
#include "monetisation/GamesServiceManager.h"
#include "monetisation/LeaderboardsButton.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

// Puts an ad manager and a games-service manager side by side, since sign-in and achievement
// checks are triggered through the ad manager's RunActions.
class Games : public AdWorld {
 protected:
  void MakeManager() {
    MakeAdManager();
    games = Make("GamesService")->AddComponent<GamesServiceManager>();
    // Level 5 is listed twice on purpose, at positions 1 and 2, so a lookup that reports every
    // match differs from one that stops at the first.
    games->UnlockAchievementsInLvls = {2, 5, 5, 9};
    Frames(1);
  }
  GamesServiceManager* games = nullptr;
};

// Both menu visits reach the ad manager, but only the first leads to a check; IsCheckedSignIn then
// stays set. With no stored flag that one check goes on to sign in, so each log line appears
// exactly once.
TEST_F(Games, SignInCheckRunsOnceAndSignsInWhenNotAuthenticated) {
  MakeManager();
  ads->RunActions(AdManager::PageType::Menu, 0, 0);
  ads->RunActions(AdManager::PageType::Menu, 0, 0);
  EXPECT_EQ(LogCount("CheckAutoSignIn 111111"), 1);
  EXPECT_EQ(LogCount("CheckAutoSignIn 222222222"), 1);
  EXPECT_EQ(LogCount("------------ SignIn"), 1);
  EXPECT_TRUE(games->IsCheckedSignIn);
}

// The flag is stored before the manager exists, as it would be after an earlier run. The check
// then takes the background branch and the ordinary sign-in is not started.
TEST_F(Games, StoredAuthenticationSkipsSignIn) {
  eng::PlayerPrefs::SetString("IsGoogleAuthenticate", "true");
  MakeManager();
  games->CheckAutoSignIn();
  EXPECT_TRUE(Logged("CheckAutoSignIn 333333"));
  EXPECT_TRUE(Logged("------------ Google Authenticating in background"));
  EXPECT_FALSE(Logged("------------ SignIn"));
}

// A failed sign-in must leave the key absent, not store "false". Success writes the text "true",
// the same value that makes a later check skip the sign-in.
TEST_F(Games, SignInResultStoresTheFlagOnlyOnSuccess) {
  MakeManager();
  games->SignInCallback(false);
  EXPECT_TRUE(Logged("Sign-in failed..."));
  EXPECT_FALSE(eng::PlayerPrefs::HasKey("IsGoogleAuthenticate"));
  games->SignInCallback(true);
  EXPECT_TRUE(Logged(" Signed in!"));
  EXPECT_EQ(eng::PlayerPrefs::GetString("IsGoogleAuthenticate"), "true");
}

// Level 5 gives position 1 and no second line for position 2. Level 7 is not in the list, so its
// call is logged but no position follows and the count stays at 1.
TEST_F(Games, AchievementCheckReportsTheFirstPosition) {
  MakeManager();
  ads->RunActions(AdManager::PageType::LC, 5, 0);
  EXPECT_TRUE(Logged("--------------- CheckUnlockAchievement 1111 lvlno=5"));
  EXPECT_EQ(LogCount("CheckUnlockAchievement 22222222 indx="), 1);
  EXPECT_TRUE(Logged("--------------- CheckUnlockAchievement 22222222 indx=1"));
  games->Check_UnlockAchievement(7);
  EXPECT_TRUE(Logged("lvlno=7"));
  EXPECT_EQ(LogCount("CheckUnlockAchievement 22222222"), 1);
}

// Relies on the frame run inside MakeManager; the ids are not set by the test itself.
TEST_F(Games, AchievementIdsAreFilledOnTheFirstFrame) {
  MakeManager();
  for (const auto& id : games->AchievementIds) EXPECT_FALSE(id.empty());
}

// Nobody is signed in here, so both presses end in the refusal message. For the leaderboard the
// three log lines follow the path: the click, the ShowLeaderBoards call, then the refusal. The
// buttons are plain UI objects, and a frame runs before they are pressed.
TEST_F(Games, ButtonsAlwaysEndWithCannotShow) {
  MakeManager();
  eng::GameObject* lb = MakeUi("Leaderboards");
  auto* lbButton = lb->AddComponent<eng::Button>();
  lb->AddComponent<LeaderboardsButton>();
  eng::GameObject* ach = MakeUi("Achievements");
  auto* achButton = ach->AddComponent<eng::Button>();
  ach->AddComponent<AchievementsButton>();
  Frames(1);
  lbButton->Press();
  EXPECT_TRUE(Logged("--- Show Leaderboards click"));
  EXPECT_TRUE(Logged("ShowLeaderBoards called"));
  EXPECT_TRUE(Logged("Cannot show leaderboard: not authenticated"));
  achButton->Press();
  EXPECT_TRUE(Logged("--- Show Achievements click"));
  EXPECT_TRUE(Logged("Cannot show Achievements, not logged in"));
}

}  // namespace
}  // namespace adtest
