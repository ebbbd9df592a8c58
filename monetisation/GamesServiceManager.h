#pragma once
// Where the page actions meet the games service. Nothing here calls the service: it keeps the sign-in
// flag, logs each request and looks up the achievement of a completed level.
#include <array>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class GamesServiceManager : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<GamesServiceManager>& t);
  static inline eng::Ptr<GamesServiceManager> instance;

  std::vector<int> UnlockAchievementsInLvls;  // position i: the level of achievement i
  std::array<std::string, 10> AchievementIds;
  bool IsCheckedSignIn = false;

  void Awake() override;
  void Start() override;
  void CheckAutoSignIn();
  void SignIn();
  void SignInCallback(bool success);
  void ShowLeaderBoards();
  void ShowAchievements();
  void Check_UnlockAchievement(int LvlNo);
  void SubmitScoreToLB(int score);
};
