/*
 * Takes a sample race page and its level complete pop-up from creation to the doubled reward. The
 * page reads the static current level, unlocks its result buttons after a wait and, on completion,
 * opens the pop-up and reports the level to the ad manager. Watched videos come back through the
 * ad manager and double the pop-up's coins.
 */
#include "monetisation/SampleGameplayPage.h"

#include <gtest/gtest.h>

#include "monetisation/SampleLevelCompletePopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "tests/monetisation/AdWorld.h"

namespace {

// A race page with its two result buttons and the level complete pop-up, all built hidden so their
// references are set before creation runs.
class SampleGameplayPageTest : public adtest::AdWorld {
 protected:
  void SetUp() override {
    AdWorld::SetUp();
    MakeFirstScene();
  }
  void Build() {
    eng::GameObject* root = MakeUi("Canvas");
    root->SetActive(false);
    eng::GameObject* pageObj = MakeUi("Page", root->transform());
    page = pageObj->AddComponent<SampleGameplayPage>();
    page->LvlNo = MakeUi("LvlNo", pageObj->transform())->AddComponent<eng::Text>();
    lc = MakeUi("LCBtn", pageObj->transform())->AddComponent<eng::Button>();
    lf = MakeUi("LFBtn", pageObj->transform())->AddComponent<eng::Button>();
    page->LCBtn = lc->gameObject();
    page->LFBtn = lf->gameObject();
    eng::GameObject* popObj = MakeUi("LevelComplete", root->transform());
    popup = popObj->AddComponent<SampleLevelCompletePopup>();
    popup->PopUp = MakeUi("PopUp", popObj->transform());
    popup->CoinsTxt = MakeUi("Reward", popup->PopUp->transform())->AddComponent<eng::Text>();
    // Activation lets creation run for the page and the pop-up with their references in place; the
    // three seconds of the button lock count from here.
    root->SetActive(true);
  }
  SampleGameplayPage* page = nullptr;
  SampleLevelCompletePopup* popup = nullptr;
  eng::Button* lc = nullptr;
  eng::Button* lf = nullptr;
};

TEST_F(SampleGameplayPageTest, ResultButtonsUnlockAfterThreeSeconds) {
  Build();
  EXPECT_FALSE(lc->interactable);
  EXPECT_FALSE(lf->interactable);
  // 2.9 s and then 3.1 s in total bracket the lock.
  Seconds(2.9f);
  EXPECT_FALSE(lc->interactable);
  Seconds(0.2f);
  EXPECT_TRUE(lc->interactable);
  EXPECT_TRUE(lf->interactable);
}

TEST_F(SampleGameplayPageTest, LevelCompleteReportsTheSampleLevel) {
  ads->RatingPopInLevels = {7};  // the rate prompt is scheduled only for the level reported
  // The second pass builds another canvas, and the members then point to the new page and pop-up.
  // The ad manager stays the same, so the flag raised for level 7 must be down again for level 8.
  for (int level : {7, 8}) {
    // Static, so it can and must be set before Build creates the page that shows it.
    SampleGameplayPage::CurrentLvl = level;
    Build();
    Frames(1);
    EXPECT_EQ(page->LvlNo->text, "Level" + std::to_string(level));
    // Called directly, not through the button, which is still locked after a single frame.
    page->LCClick();
    EXPECT_TRUE(popup->gameObject()->activeSelf());
    EXPECT_EQ(popup->CoinsTxt->text, "Reward:1000");
    EXPECT_EQ(ads->isPopUpOpened, level == 7) << level;
  }
}

TEST_F(SampleGameplayPageTest, DoubleRewardDoublesOnlyWhenWatched) {
  Build();
  Frames(1);
  page->LCClick();
  // Starting from 1000, the steps give 2000, 2000 and 4000: a refused video keeps the amount and
  // doesn't stop a later doubling.
  for (bool watched : {true, false, true}) {
    popup->WatchVideoDoubleReward();
    ads->VideoWatchedSuccessfully(watched);
  }
  EXPECT_EQ(popup->LvlCompleteCoins, 4000);
  EXPECT_EQ(popup->CoinsTxt->text, "Reward:4000");
}

}  // namespace
