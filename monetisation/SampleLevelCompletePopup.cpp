/*
 * Closes a won sample level: it shows the reward, reports level and score to the ad manager, and
 * leads on to a retry, the next level or the sample menu. The three exits work by loading a scene,
 * so the pop-up is never hidden again by hand. A rewarded video can double the displayed sum
 * through a callback.
 */
#include "monetisation/SampleLevelCompletePopup.h"
#include "GameNames.h"

#include <string>

#include "monetisation/AdManager.h"
#include "monetisation/SampleGameplayPage.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "shell/RewardPopup.h"

void SampleLevelCompletePopup::Describe(eng::TypeInfo<SampleLevelCompletePopup>& t) {
  t.static_field("instance", &SampleLevelCompletePopup::instance)
      .field("PopUp", &SampleLevelCompletePopup::PopUp)
      .field("CoinsTxt", &SampleLevelCompletePopup::CoinsTxt)
      .field("LvlCompleteCoins", &SampleLevelCompletePopup::LvlCompleteCoins)
      .field("score", &SampleLevelCompletePopup::score)
      .method("Open", &SampleLevelCompletePopup::Open)
      .method("Close", &SampleLevelCompletePopup::Close)
      .method("RetryBtnClick", &SampleLevelCompletePopup::RetryBtnClick)
      .method("NextBtnClick", &SampleLevelCompletePopup::NextBtnClick)
      .method("WatchVideoDoubleReward", &SampleLevelCompletePopup::WatchVideoDoubleReward)
      .method("OnDoubleRewardVideo", &SampleLevelCompletePopup::OnDoubleRewardVideo);
}

void SampleLevelCompletePopup::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

// Shared by Open and the video callback, so the label follows LvlCompleteCoins after a doubling.
void SampleLevelCompletePopup::ShowReward() {
  if (CoinsTxt) CoinsTxt->text = "Reward:" + std::to_string(LvlCompleteCoins);
}

void SampleLevelCompletePopup::Open() {
  gameObject()->SetActive(true);
  ShowReward();
  RewardPopup::DropIn(PopUp);
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::LC, SampleGameplayPage::CurrentLvl, score);
}

void SampleLevelCompletePopup::Close() { eng::SceneManager::LoadScene(scenes::MenuSample.name); }

// CurrentLvl stays as it is, so the reloaded scene shows the same level again.
void SampleLevelCompletePopup::RetryBtnClick() {
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name);
}

void SampleLevelCompletePopup::NextBtnClick() {
  // Raised before the load because the reloaded page reads it in Start: after level 2 the same
  // scene comes back as level 3. No upper limit is applied here.
  ++SampleGameplayPage::CurrentLvl;
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name);
}

void SampleLevelCompletePopup::WatchVideoDoubleReward() {
  if (!AdManager::instance) return;
  // The video may end after this pop-up is gone, so the callback holds a Ptr and tests it instead
  // of using a bare this.
  eng::Ptr<SampleLevelCompletePopup> self(this);
  AdManager::instance->ShowRewardVideoWithCallback([self](bool rewarded) {
    if (self) self->OnDoubleRewardVideo(rewarded);
  });
}

// The doubled amount is only shown; the sample pays it nowhere.
void SampleLevelCompletePopup::OnDoubleRewardVideo(bool isRewarded) {
  if (!isRewarded) return;
  // The field itself changes: 1000 becomes 2000, and a second rewarded video on the same pop-up
  // makes it 4000.
  LvlCompleteCoins *= 2;
  ShowReward();
}
