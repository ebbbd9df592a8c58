// Start-up: the first-launch gift, the delayed menu load, the session counter and the menu-load hook.
#include "platform/prefs/PlayerPrefs.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using eng::PlayerPrefs;

// Follows the ad manager from its creation through its first frame to the active Menu scene.
// Without a saved IsGotWelcomeGift the gift is offered and the menu load waits for claimBtnClick;
// with it the loading overlay appears and OpenMenuScene runs, at once or after 8 seconds depending
// on menuAdImg. Preferences and ad manager fields therefore have to be set before Frames(1), which
// runs the start-up code. Once the menu is loaded, the overlay is hidden and IsMenuLoaded keeps
// further start-up routines from loading it again.
TEST_F(AdWorld, CreationPicksTheCategoryAddress) {
  MakeAdManager();
  EXPECT_EQ(AdManager::instance.get(), ads);
  EXPECT_FLOAT_EQ(ads->LastAdShownTime, -90.f);
  EXPECT_TRUE(ads->MenuAdUrl.ends_with("/Driving.xml"));
  EXPECT_NE(ads->AllCommonUrl.find("allcomman.xml"), std::string::npos);
  EXPECT_TRUE(AdManager::AdListUrl(AdManager::GameCategory::Other).ends_with("/Innovative.xml"));
  EXPECT_TRUE(AdManager::AdListUrl(AdManager::GameCategory::Match3).ends_with("/Match3.xml"));
  // The cast builds a category value that has no address; the result is an empty string, not the
  // address of some other category.
  EXPECT_EQ(AdManager::AdListUrl(static_cast<AdManager::GameCategory>(8)), "");
}

TEST_F(AdWorld, FirstLaunchOffersTheGiftAndWaitsForTheClaim) {
  MakeFirstScene();
  Frames(1);
  EXPECT_EQ(PlayerPrefs::GetString("IsGotWelcomeGift"), "true");
  EXPECT_TRUE(Logged("------Give welcome gift"));
  EXPECT_TRUE(gift->gameObject()->activeSelf());
  EXPECT_FALSE(loading->activeSelf());
  // The saved counter already includes this launch, while the field keeps the value read before
  // the increase: 0 and 1 here, 1 and 2 on the next launch.
  EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 1);
  EXPECT_EQ(ads->SessionCount, 0);
  EXPECT_EQ(ads->gameObject()->name, "AdManager");
  EXPECT_EQ(ads->AdIndexAtRAdsList, 0);
  EXPECT_EQ(ads->AdIndexAtVideoRAdsList, 0);

  // Ten seconds outlast even the 8-second wait used without a picture, so a menu load that had
  // been started too early would show up here.
  Seconds(10.f);
  EXPECT_NE(SceneName(), "Menu");  // the menu waits for the claim

  gift->claimBtnClick();
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_LT(SecondsUntilMenu(1.f), 1.f);
  EXPECT_TRUE(ads->IsMenuLoaded);
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_TRUE(Logged("-------- CallToOpenMenuScene IsFromXml=False"));
  EXPECT_NE(AdManager::instance.get(), nullptr) << "the ad manager survives the menu load";
}

struct WaitCase {
  const char* picture;
  float wait;
};

class LaterLaunch : public AdWorld, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(LaterLaunch, MenuLoadsAfterTheWait) {
  PlayerPrefs::SetString("IsGotWelcomeGift", "true");
  PlayerPrefs::SetInt("SessionCount", 1);
  MakeFirstScene();
  // Replaces the picture set by MakeFirstScene. It has to happen before the first frame, where
  // start-up picks the wait.
  ads->menuAdImg = GetParam().picture;
  Frames(1);
  EXPECT_FALSE(gift->gameObject()->activeSelf());
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_TRUE(Logged("------OpenMenuScene"));
  EXPECT_EQ(PlayerPrefs::GetInt("SessionCount"), 2);
  EXPECT_EQ(ads->SessionCount, 1);

  // The limit lies one second beyond the expected wait, so a menu that does not load returns about
  // 9 instead of 8 and misses the 0.1 tolerance.
  const float took = SecondsUntilMenu(GetParam().wait + 1.f);
  EXPECT_EQ(SceneName(), "Menu");
  EXPECT_NEAR(took, GetParam().wait, 0.1f);
  EXPECT_FALSE(loading->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(MenuAdPicture, LaterLaunch,
                         ::testing::Values(WaitCase{"ui_gradient", 0.f}, WaitCase{"", 8.f}),
                         [](const auto& info) { return std::string(*info.param.picture ? "WithPicture" : "WithoutPicture"); });

TEST_F(AdWorld, LoadFirstSceneAfterTheMenuOnlyHidesTheOverlay) {
  PlayerPrefs::SetString("IsGotWelcomeGift", "true");
  MakeFirstScene();
  Frames(1);
  SecondsUntilMenu(1.f);
  ASSERT_TRUE(ads->IsMenuLoaded);
  // The first menu load has already written the OpenMenuScene line, which would spoil the check
  // below.
  eng::Log::Clear();
  loading->SetActive(true);
  ads->LoadFirstScene();
  EXPECT_FALSE(loading->activeSelf());
  EXPECT_FALSE(Logged("------OpenMenuScene"));
}

TEST_F(AdWorld, OnlyTheFirstOfSeveralStartUpRoutinesLoadsTheMenu) {
  PlayerPrefs::SetString("IsGotWelcomeGift", "true");
  MakeFirstScene();
  ads->menuAdImg = "";
  Frames(1);
  // Start-up already has a routine waiting 8 seconds; this one waits 1 second and wins. The later
  // Seconds(8.f) lets the slower one run out, and the count of 1 shows that it gave up without a
  // second load.
  ads->StartRoutine(ads->OpenMenuScene(1.f, true));
  SecondsUntilMenu(2.f);
  EXPECT_TRUE(Logged("-------- CallToOpenMenuScene IsFromXml=True"));
  Seconds(8.f);
  EXPECT_EQ(LogCount("-------- CallToOpenMenuScene"), 1);
}

// The menu ad opens only if slot 0 holds exactly 1 and a picture is named. A slot value of 2 is
// refused, so the slot is not a plain non-zero switch.
struct MenuAdCase {
  const char* name;
  int slot0;
  const char* picture;
  bool opens;
};

class MenuAd : public AdWorld, public ::testing::WithParamInterface<MenuAdCase> {};

TEST_P(MenuAd, OpensOnTheFirstMenuLoadOnly) {
  PlayerPrefs::SetString("IsGotWelcomeGift", "true");
  MakeFirstScene();
  ads->AdInPages[0] = GetParam().slot0;
  ads->menuAdImg = GetParam().picture;
  Frames(1);
  // Nine seconds cover the NoPicture case, which waits 8 seconds before the menu loads.
  SecondsUntilMenu(9.f);
  ASSERT_EQ(SceneName(), "Menu");
  EXPECT_EQ(ads->IsMenuAdOpened, GetParam().opens);

  // A later load of the menu scene leaves the flag as it is and still hides the overlay.
  loading->SetActive(true);
  // Index 1 is "Menu" in the fixture's build list. The overlay was switched on by hand just
  // before, so finding it hidden proves that the hook ran for this load too.
  eng::SceneManager::LoadScene(1);
  Frames(1);
  EXPECT_EQ(ads->IsMenuAdOpened, GetParam().opens);
  EXPECT_FALSE(loading->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Conditions, MenuAd,
                         ::testing::Values(MenuAdCase{"Default", 1, "ui_gradient", true},
                                           MenuAdCase{"NoPicture", 1, "", false},
                                           MenuAdCase{"SlotOff", 0, "ui_gradient", false},
                                           MenuAdCase{"SlotWrongNumber", 2, "ui_gradient", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdWorld, OtherScenesDoNotTouchTheOverlay) {
  PlayerPrefs::SetString("IsGotWelcomeGift", "true");
  MakeAdManager();
  Frames(1);  // the overlay shows while the menu load waits 8 s
  ASSERT_TRUE(loading->activeSelf());
  // Index 0 is "Startup". One frame is far shorter than the pending 8-second wait, so the menu
  // load cannot interfere with the overlay check.
  eng::SceneManager::LoadScene(0);
  Frames(1);
  EXPECT_TRUE(loading->activeSelf());
  EXPECT_TRUE(Logged("Single"));
}

}  // namespace
}  // namespace adtest
