/*
 * Ends a lost sample level: once opened, usually from the crash pop-up's Close, it reports the
 * failure and leaves by loading either the sample menu or the current scene again.
 */
#include "monetisation/SampleLevelFailedPopup.h"
#include "GameNames.h"

#include "monetisation/AdManager.h"
#include "monetisation/SampleGameplayPage.h"
#include "platform/core/Engine.h"
#include "shell/RewardPopup.h"

void SampleLevelFailedPopup::Describe(eng::TypeInfo<SampleLevelFailedPopup>& t) {
  t.static_field("instance", &SampleLevelFailedPopup::instance)
      .field("PopUp", &SampleLevelFailedPopup::PopUp)
      .method("Open", &SampleLevelFailedPopup::Open)
      .method("Close", &SampleLevelFailedPopup::Close)
      .method("RetryBtnClick", &SampleLevelFailedPopup::RetryBtnClick);
}

void SampleLevelFailedPopup::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void SampleLevelFailedPopup::Open() {
  gameObject()->SetActive(true);
  RewardPopup::DropIn(PopUp);
  // The level comes from the gameplay page's static, and the score is sent as 0 for a failure.
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::LF, SampleGameplayPage::CurrentLvl, 0);
}

void SampleLevelFailedPopup::Close() { eng::SceneManager::LoadScene(scenes::MenuSample.name); }

// Leaves CurrentLvl untouched, so the same level starts over.
void SampleLevelFailedPopup::RetryBtnClick() {
  eng::SceneManager::LoadScene(eng::SceneManager::GetActiveScene().name);
}
