/*
 * Sits between the level choice and the race in the sample flow: it shows the shared coins,
 * reports itself and loads the gameplay scene once a vehicle is tapped. Back returns to the level
 * page. The balance is read and printed through SampleMenuPage, so the default of 100 is defined
 * in one place.
 */
#include "monetisation/SampleUpgradePage.h"
#include "GameNames.h"

#include "monetisation/AdManager.h"
#include "monetisation/SampleMenuPage.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/Saturating.h"

void SampleUpgradePage::Describe(eng::TypeInfo<SampleUpgradePage>& t) {
  t.static_field("instance", &SampleUpgradePage::instance)
      .field("CoinsTxt", &SampleUpgradePage::CoinsTxt)
      .method("BackClick", &SampleUpgradePage::BackClick)
      .method("CarClick", &SampleUpgradePage::CarClick)
      .method("WatchVideo", &SampleUpgradePage::WatchVideo)
      .method("AddCoins", &SampleUpgradePage::AddCoins);
}

void SampleUpgradePage::Awake() { instance = this; }

void SampleUpgradePage::Start() {
  SampleMenuPage::ShowCoins(CoinsTxt, SampleMenuPage::MyCoins());
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::Upgrade, 1, 0);
}

void SampleUpgradePage::BackClick() { eng::SceneManager::LoadScene(scenes::LevelSelectionSample.name); }

// The index is ignored, so any vehicle starts the same scene; the level picked earlier is still
// held in CurrentLvl.
void SampleUpgradePage::CarClick(int) { eng::SceneManager::LoadScene(scenes::InGameSample.name); }

void SampleUpgradePage::WatchVideo() {
  if (AdManager::instance) AdManager::instance->ShowRewardVideo(1000, AdManager::RewardType::Coins);
}

void SampleUpgradePage::AddCoins(int value) {
  // A negative value lowers the balance: 100 with -30 saves 70. There is no floor at zero here.
  const int coins = saturating::Add(SampleMenuPage::MyCoins(), value);
  eng::PlayerPrefs::SetInt("MyCoins", coins);
  SampleMenuPage::ShowCoins(CoinsTxt, coins);
}
