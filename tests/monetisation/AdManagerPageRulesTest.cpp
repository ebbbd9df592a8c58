// What each page report does under the AdInPages switches, and which prompt a completed level schedules.
#include <array>
#include <optional>
#include <string>

#include "monetisation/RatePopup.h"
#include "monetisation/SharePopup.h"
#include "platform/core/Application.h"
#include "platform/prefs/PlayerPrefs.h"
#include "tests/monetisation/AdWorld.h"

namespace adtest {
namespace {

using Page = AdManager::PageType;
// A slot is on when it holds its own position counted from 1, so here the first, fourth and sixth
// are on and the zeros are off.
constexpr std::array<int, 6> kDefaults{1, 0, 0, 4, 0, 6};
constexpr std::array<int, 6> kAllOn{1, 2, 3, 4, 5, 6};

// One page report under one set of slots. The two outcomes are separate: a page may request an ad
// now, schedule one for later, or do neither. An empty showAdAfter means that ShowAd must not be
// pending.
struct PageCase {
  const char* name;
  std::array<int, 6> slots;
  Page page;
  bool requestsAd;
  std::optional<float> showAdAfter;  // the delay of the scheduled interstitial
};

class PageRules : public AdWorld, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PageRules, RequestOrScheduleByTheSlots) {
  const PageCase& c = GetParam();
  MakeAdManager();
  ads->AdInPages = c.slots;
  // The five delays all differ, so a page that used another page's delay would fail the timing
  // checks below.
  ads->LsAdDelay = 0.5f;
  ads->UpgradeAdDelay = 1.f;
  ads->LcAdDelay = 1.5f;
  ads->PreLfAdDelay = 2.f;
  ads->LfAdDelay = 2.5f;
  ads->RunActions(c.page, 1, 0);

  // Compared with the expected flag, so a request on a page that should make none fails as well.
  EXPECT_EQ(Logged("-------Gameconcontroller RequestAd"), c.requestsAd);
  EXPECT_EQ(ads->IsInvoking("ShowAd"), c.showAdAfter.has_value());
  if (c.showAdAfter) {
    // Brackets the delay: for 1.5 s the log is checked at about 1.45 s and again at about 1.55 s.
    // The early check has to find no line, or the later one would prove nothing about timing.
    Seconds(*c.showAdAfter - 0.05f);
    EXPECT_FALSE(Logged("------------ Show Ad")) << "shown before its delay";
    Seconds(0.1f);
    EXPECT_TRUE(Logged("------------ Show Ad")) << "not shown after its delay";
  }
}

// In the swapped rows {1, 3, 2, 4, 6, 5} only the first and fourth slots hold their own number.
// Menu still requests nothing there, nor under the defaults, so a 1 in the first slot is not
// enough for it. InGame requests with the fifth slot alone on, and stops only when all are off.
INSTANTIATE_TEST_SUITE_P(
    Slots, PageRules,
    ::testing::Values(PageCase{"DefaultMenu", kDefaults, Page::Menu, false, {}},
                      PageCase{"DefaultLvlSelection", kDefaults, Page::LvlSelection, false, {}},
                      PageCase{"DefaultUpgrade", kDefaults, Page::Upgrade, false, {}},
                      PageCase{"DefaultInGame", kDefaults, Page::InGame, true, {}},
                      PageCase{"DefaultLC", kDefaults, Page::LC, false, 1.5f},
                      PageCase{"DefaultLF", kDefaults, Page::LF, false, 2.5f},
                      PageCase{"DefaultPreLF", kDefaults, Page::PreLF, false, {}},
                      PageCase{"AllOnMenu", kAllOn, Page::Menu, true, {}},
                      PageCase{"AllOnLvlSelection", kAllOn, Page::LvlSelection, false, 0.5f},
                      PageCase{"AllOnUpgrade", kAllOn, Page::Upgrade, false, 1.f},
                      PageCase{"AllOnPreLF", kAllOn, Page::PreLF, false, 2.f},
                      PageCase{"OnlyPreLfSlotInGame", {0, 0, 0, 0, 5, 0}, Page::InGame, true, {}},
                      PageCase{"AllOffInGame", {0, 0, 0, 0, 0, 0}, Page::InGame, false, {}},
                      // a slot holding another slot's number is off
                      PageCase{"SwappedMenu", {1, 3, 2, 4, 6, 5}, Page::Menu, false, {}},
                      PageCase{"SwappedLvlSelection", {1, 3, 2, 4, 6, 5}, Page::LvlSelection, false, {}},
                      PageCase{"SwappedLF", {1, 3, 2, 4, 6, 5}, Page::LF, false, {}},
                      PageCase{"UnknownPage", kAllOn, static_cast<Page>(9), false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdWorld, RunActionsLogsThePageName) {
  MakeAdManager();
  ads->RunActions(Page::LvlSelection, 0, 0);
  // A value outside the enum must not break the report; it is logged as its number.
  ads->RunActions(static_cast<Page>(9), 0, 0);
  EXPECT_TRUE(Logged("----- RunActions pageType=LvlSelection"));
  EXPECT_TRUE(Logged("----- RunActions pageType=9"));
}

TEST_F(AdWorld, LevelCompleteSchedulesPromptAndInterstitialBoth) {
  MakeAdManager();
  ads->RatingPopInLevels = {3};
  ads->RunActions(Page::LC, 3, 0);
  // The flag is already set while the prompt is only scheduled; no time has passed and this test
  // makes no pop-up.
  EXPECT_TRUE(ads->isPopUpOpened);
  EXPECT_TRUE(ads->IsInvoking("ShowRatePopUp"));
  EXPECT_TRUE(ads->IsInvoking("ShowAd"));
  // Level 4 is not listed, so the same call has to clear the flag that level 3 set.
  ads->RunActions(Page::LC, 4, 0);
  EXPECT_FALSE(ads->isPopUpOpened);
}

// An empty isRated or isShared leaves the preference unstored, which is a different case from
// storing "false". The result is what CheckAndDisplayPopUp returns.
struct PromptCase {
  const char* name;
  bool online;
  std::optional<std::string> isRated, isShared;
  bool result;
  const char* scheduled;  // nullptr: nothing
};

class Prompts : public AdWorld, public ::testing::WithParamInterface<PromptCase> {};

// Level 5 is listed for both prompts.
TEST_P(Prompts, RateFirstThenShare) {
  const PromptCase& c = GetParam();
  MakeAdManager();
  ads->RatingPopInLevels = {2, 5};
  ads->SharingPopInLevels = {5, 9};
  ads->PopUpDelayTime = 1.f;
  eng::Application::SetInternetReachable(c.online);
  if (c.isRated) eng::PlayerPrefs::SetString("IsRated", *c.isRated);
  if (c.isShared) eng::PlayerPrefs::SetString("IsFBShared", *c.isShared);

  EXPECT_EQ(ads->CheckAndDisplayPopUp(5), c.result);
  // The null test comes first because a std::string must not be built from nullptr. Both prompts
  // are checked in each row, so scheduling the two together fails.
  EXPECT_EQ(ads->IsInvoking("ShowRatePopUp"), c.scheduled && std::string(c.scheduled) == "ShowRatePopUp");
  EXPECT_EQ(ads->IsInvoking("ShowSharePopUp"), c.scheduled && std::string(c.scheduled) == "ShowSharePopUp");
}

// The stored text is matched exactly: "False" with a capital counts as shared, so SharedOddText
// prompts nothing. Offline has the same unstored flags as NeitherStored, so only the connection
// makes the difference.
INSTANTIATE_TEST_SUITE_P(
    Flags, Prompts,
    ::testing::Values(PromptCase{"NeitherStored", true, {}, {}, true, "ShowRatePopUp"},
                      PromptCase{"RatedFalse", true, "false", "false", true, "ShowRatePopUp"},
                      PromptCase{"RatedTrue", true, "true", {}, true, "ShowSharePopUp"},
                      // any text but "false" counts as rated
                      PromptCase{"RatedYes", true, "yes", "false", true, "ShowSharePopUp"},
                      PromptCase{"RatedAndShared", true, "true", "true", false, nullptr},
                      PromptCase{"SharedOddText", true, "true", "False", false, nullptr},
                      PromptCase{"Offline", false, {}, {}, false, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdWorld, UnlistedLevelPromptsNothing) {
  MakeAdManager();
  ads->RatingPopInLevels = {2};
  ads->SharingPopInLevels = {9};
  EXPECT_FALSE(ads->CheckAndDisplayPopUp(5));
  // Level 9 is listed for sharing only. The share prompt comes although IsRated was never stored,
  // so rating goes first only where the level is on both lists.
  EXPECT_TRUE(ads->CheckAndDisplayPopUp(9));
  EXPECT_TRUE(ads->IsInvoking("ShowSharePopUp"));
}

TEST_F(AdWorld, ScheduledPromptOpensItsPopUpAfterThePopUpDelay) {
  MakeAdManager();
  eng::GameObject* rate = MakeUi("RatePopup");
  rate->AddComponent<RatePopup>();
  eng::GameObject* share = MakeUi("SharePopup");
  share->AddComponent<SharePopup>();
  ads->RatingPopInLevels = {3};
  ads->SharingPopInLevels = {5};
  ads->PopUpDelayTime = 2.f;

  ads->RunActions(Page::LC, 3, 0);
  // The 2 s delay falls between the two checks, at about 1.9 s and 2.1 s.
  Seconds(1.9f);
  EXPECT_FALSE(rate->activeSelf());
  Seconds(0.2f);
  EXPECT_TRUE(rate->activeSelf());
  EXPECT_FALSE(share->activeSelf());

  // Hidden by hand so that the last check can tell whether the share prompt wrongly opens the rate
  // pop-up again.
  rate->SetActive(false);
  ads->RunActions(Page::LC, 5, 0);
  Seconds(2.1f);
  EXPECT_TRUE(share->activeSelf());
  EXPECT_FALSE(rate->activeSelf());
}

// A scene without the pop-ups (the kit's samples, a test scene) skips the prompt quietly.
TEST_F(AdWorld, PromptWithoutItsPopUpIsSkipped) {
  MakeAdManager();
  ads->RatingPopInLevels = {1};
  ads->SharingPopInLevels = {2};
  ads->PopUpDelayTime = 0.5f;
  ads->CheckAndDisplayPopUp(1);
  ads->CheckAndDisplayPopUp(2);
  // Runs past the 0.5 s delay, so both calls have come due. IsInvoking is then false because they
  // ran, and the missing log lines show that neither opened anything.
  Seconds(0.6f);
  EXPECT_FALSE(ads->IsInvoking("ShowRatePopUp"));
  EXPECT_FALSE(ads->IsInvoking("ShowSharePopUp"));
  EXPECT_FALSE(Logged("RatePopup.Open"));
  EXPECT_FALSE(Logged("SharePopup.Open"));
}

}  // namespace
}  // namespace adtest
