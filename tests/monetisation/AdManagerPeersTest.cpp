// The ad manager's steps that call another part of the kit reach it directly through its instance, and
// are skipped with a warning naming the missing collaborator when it is not in the loaded scenes.
#include <functional>
#include <string>
#include <vector>

#include "monetisation/GamesServiceManager.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

// Calls the ad manager's steps that hand work to another component, first with a
// GamesServiceManager present and then without the component each step needs. The first case is
// judged by the messages and the IsCheckedSignIn flag that the service leaves behind, the second
// by a table that pairs a step with the name expected in its message. MakeAdManager has to run
// before a step is called, because it sets the `ads` pointer that the calls go through.
TEST_F(AdWorld, StepsReachTheGamesServiceDirectly) {
  MakeAdManager();
  Make("GamesService")->AddComponent<GamesServiceManager>();
  ads->ShowLeaderBoards();
  ads->ShowAchievements();
  ads->RunActions(AdManager::PageType::Menu, 0, 0);
  EXPECT_TRUE(Logged("ShowLeaderBoards called"));
  EXPECT_TRUE(Logged("ShowAchievements called"));
  EXPECT_TRUE(GamesServiceManager::instance->IsCheckedSignIn) << "the menu page checks the sign-in";
  EXPECT_FALSE(Logged("skipped"));
}

TEST_F(AdWorld, StepsWithoutTheirCollaboratorAreSkippedAndSaid) {
  MakeAdManager();
  struct Case {
    const char* step;
    std::function<void()> run;
    const char* missing;
  };
  const std::vector<Case> cases = {
      {"ShowLeaderBoards", [&] { ads->ShowLeaderBoards(); }, "GamesServiceManager"},
      {"ShowAchievements", [&] { ads->ShowAchievements(); }, "GamesServiceManager"},
      {"SubmitScore", [&] { ads->SubmitScore(10); }, "GamesServiceManager"},
      {"UnlockAchievements", [&] { ads->UnlockAchievements(2); }, "GamesServiceManager"},
      {"RunActions", [&] { ads->RunActions(AdManager::PageType::Menu, 0, 0); }, "GamesServiceManager"},
      {"ShowMoreGames", [&] { ads->ShowMoreGames(); }, "NativeWebViewBridge"},
      {"ShowToast", [&] { ads->ShowToast("hi"); }, "NativeWebViewBridge"},
      {"ShowLCMoreGames", [&] { ads->ShowLCMoreGames(); }, "MoreGamesList"},
      {"HideLCMoreGames", [&] { ads->HideLCMoreGames(); }, "MoreGamesList"},
      {"ShowRatePopUp", [&] { ads->ShowRatePopUp(); }, "RatePopup"},
      {"ShowSharePopUp", [&] { ads->ShowSharePopUp(); }, "SharePopup"},
      {"ShowSocialBtns", [&] { ads->ShowSocialBtns(); }, "SocialRewardPanel"},
      {"HideSocialBtns", [&] { ads->HideSocialBtns(); }, "SocialRewardPanel"},
  };
  for (const Case& c : cases) {
    // The log is not cleared between cases, so the count is compared with its value just before
    // the call. A step that warned twice, or a message left by an earlier step, would otherwise go
    // unnoticed.
    const int before = LogCount("skipped");
    c.run();
    EXPECT_TRUE(Logged(std::string("AdManager.") + c.step + ": no " + c.missing)) << c.step;
    EXPECT_EQ(LogCount("skipped"), before + 1) << c.step << " says it once";
  }
  // Goes through the whole log, so a single Error line from the set-up or from one of the steps
  // fails the test.
  for (const auto& l : eng::Log::Lines()) EXPECT_NE(l.level, eng::LogLevel::Error) << l.text;
}

}  // namespace
}  // namespace adtest
