/*
 * Answers sign-in, leaderboard and achievement requests with log lines and one stored preference,
 * IsGoogleAuthenticate. CheckAutoSignIn reads that preference to decide whether SignIn runs, and
 * SignInCallback writes it after a success, so the result outlives the component. IsCheckedSignIn
 * limits the automatic check to one pass per Awake. Levels and achievement ids are two lists
 * matched by position.
 */
#include "monetisation/GamesServiceManager.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"

using eng::Cat;
using eng::Log;

void GamesServiceManager::Describe(eng::TypeInfo<GamesServiceManager>& t) {
  t.static_field("instance", &GamesServiceManager::instance)
      .field("UnlockAchievementsInLvls", &GamesServiceManager::UnlockAchievementsInLvls)
      .field("AchievementIds", &GamesServiceManager::AchievementIds)
      .field("IsCheckedSignIn", &GamesServiceManager::IsCheckedSignIn)
      .method("CheckAutoSignIn", &GamesServiceManager::CheckAutoSignIn)
      .method("SignIn", &GamesServiceManager::SignIn)
      .method("SignInCallback", &GamesServiceManager::SignInCallback)
      .method("ShowLeaderBoards", &GamesServiceManager::ShowLeaderBoards)
      .method("ShowAchievements", &GamesServiceManager::ShowAchievements)
      .method("Check_UnlockAchievement", &GamesServiceManager::Check_UnlockAchievement)
      .method("SubmitScoreToLB", &GamesServiceManager::SubmitScoreToLB);
}

void GamesServiceManager::Awake() {
  instance = this;
  IsCheckedSignIn = false;
}

void GamesServiceManager::Start() {
  // The order matters: slot i belongs to the level at position i of UnlockAchievementsInLvls, so
  // both must be reordered together.
  AchievementIds = {"ach_busrace_first_win", "ach_busrace_level_3",   "ach_busrace_level_5",  "ach_busrace_level_7",
                    "ach_busrace_level_9",   "ach_busrace_level_10",  "ach_busrace_level_11", "ach_busrace_level_12",
                    "ach_busrace_level_14",  "ach_busrace_all_levels"};
}

void GamesServiceManager::CheckAutoSignIn() {
  if (IsCheckedSignIn) return;
  Log::Info("----------------CheckAutoSignIn 111111");
  // A missing key reads as "false" and leads to SignIn; any stored text other than exactly "false"
  // takes the background branch.
  if (eng::PlayerPrefs::GetString("IsGoogleAuthenticate", "false") == "false") {
    Log::Info("----------------CheckAutoSignIn 222222222");
    SignIn();
  } else {
    Log::Info("----------------CheckAutoSignIn 333333");
    Log::Info("------------ Google Authenticating in background");
  }
  IsCheckedSignIn = true;
}

void GamesServiceManager::SignIn() { Log::Info("------------ SignIn"); }

void GamesServiceManager::SignInCallback(bool success) {
  // A failure leaves the preference untouched, so a "true" from an earlier success stays.
  if (success) {
    Log::Info(" Signed in!");
    eng::PlayerPrefs::SetString("IsGoogleAuthenticate", "true");
  } else {
    Log::Info("------------ Sign-in failed...");
  }
}

void GamesServiceManager::ShowLeaderBoards() {
  Log::Info("ShowLeaderBoards called");
  SignIn();
  Log::Info("Cannot show leaderboard: not authenticated");
}

void GamesServiceManager::ShowAchievements() {
  Log::Info("ShowAchievements called");
  SignIn();
  Log::Info("Cannot show Achievements, not logged in");
}

void GamesServiceManager::Check_UnlockAchievement(int LvlNo) {
  Log::Info(Cat("--------------- CheckUnlockAchievement 1111 lvlno=", LvlNo));
  // The position found is the achievement's index: with levels {1, 3, 5}, LvlNo 3 gives 1. A
  // repeated level yields its first position, and an empty list ends here.
  const auto it = std::find(UnlockAchievementsInLvls.begin(), UnlockAchievementsInLvls.end(), LvlNo);
  if (it == UnlockAchievementsInLvls.end()) return;
  Log::Info(Cat("--------------- CheckUnlockAchievement 22222222 indx=", it - UnlockAchievementsInLvls.begin()));
}

void GamesServiceManager::SubmitScoreToLB(int) {}
