/*
 * Lets the player pick a sample level and passes the choice on to the upgrade page. The chosen
 * index travels in SampleGameplayPage::CurrentLvl, and the coin balance lives in the "MyCoins"
 * preference that the sample pages share. Reading and printing that balance is left to
 * SampleMenuPage's static helpers.
 */
#include "monetisation/SampleLevelSelectPage.h"
#include "GameNames.h"

#include "monetisation/AdManager.h"
#include "monetisation/SampleGameplayPage.h"
#include "monetisation/SampleMenuPage.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/Saturating.h"

void SampleLevelSelectPage::Describe(eng::TypeInfo<SampleLevelSelectPage>& t) {
  t.static_field("instance", &SampleLevelSelectPage::instance)
      .field("CoinsTxt", &SampleLevelSelectPage::CoinsTxt)
      .method("BackClick", &SampleLevelSelectPage::BackClick)
      .method("LevelClick", &SampleLevelSelectPage::LevelClick)
      .method("WatchVideo", &SampleLevelSelectPage::WatchVideo)
      .method("AddCoins", &SampleLevelSelectPage::AddCoins);
}

void SampleLevelSelectPage::Awake() { instance = this; }

void SampleLevelSelectPage::Start() {
  SampleMenuPage::ShowCoins(CoinsTxt, SampleMenuPage::MyCoins());
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::LvlSelection, 1, 0);
}

void SampleLevelSelectPage::BackClick() { eng::SceneManager::LoadScene(scenes::MenuSample.name); }

void SampleLevelSelectPage::LevelClick(int LvlIndex) {
  // Stored in a static because this page goes away with its scene; the gameplay page reads it two
  // scenes later.
  SampleGameplayPage::CurrentLvl = LvlIndex;
  eng::SceneManager::LoadScene(scenes::UpgradeSample.name);
}

void SampleLevelSelectPage::WatchVideo() {
  if (AdManager::instance) AdManager::instance->ShowRewardVideo(1000, AdManager::RewardType::Coins);
}

void SampleLevelSelectPage::AddCoins(int value) {
  // The sum stops at the int limit instead of wrapping round. With nothing stored yet the balance
  // counts as 100, so adding 1000 saves and shows 1100.
  const int coins = saturating::Add(SampleMenuPage::MyCoins(), value);
  eng::PlayerPrefs::SetInt("MyCoins", coins);
  SampleMenuPage::ShowCoins(CoinsTxt, coins);
}
