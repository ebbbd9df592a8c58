/*
 * Drives the sample menu and owns the helpers through which the other sample pages read and print
 * the shared coin balance. Its buttons load the level page or pass a request to the ad manager,
 * and do nothing when there is no manager. One video path pays into "MyCoins" through a callback
 * here; the other leaves the payment to the ad manager's side.
 */
#include "monetisation/SampleMenuPage.h"
#include "GameNames.h"

#include <string>

#include "monetisation/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/RewardPopup.h"
#include "shell/Saturating.h"

void SampleMenuPage::Describe(eng::TypeInfo<SampleMenuPage>& t) {
  t.field("CoinsTxt", &SampleMenuPage::CoinsTxt)
      .method("PlayClick", &SampleMenuPage::PlayClick)
      .method("WatchVideo", &SampleMenuPage::WatchVideo)
      .method("OnMenuVideo", &SampleMenuPage::OnMenuVideo)
      .method("ShowRewardVideoAd", &SampleMenuPage::ShowRewardVideoAd)
      .method("LBClick", &SampleMenuPage::LBClick)
      .method("ACHClick", &SampleMenuPage::ACHClick)
      .method("MoreGamesClick", &SampleMenuPage::MoreGamesClick)
      .method("SubmitScore", &SampleMenuPage::SubmitScore)
      .method("ShowAd", &SampleMenuPage::ShowAd)
      .method("FBLoginClick", &SampleMenuPage::FBLoginClick)
      .method("FBShareClick", &SampleMenuPage::FBShareClick);
}

// Reading does not store the default, so the key stays absent until a first payment writes it.
int SampleMenuPage::MyCoins() { return eng::PlayerPrefs::GetInt("MyCoins", 100); }

// A null label is allowed, so pages can pass an unset field.
void SampleMenuPage::ShowCoins(eng::Text* label, int coins) {
  if (label) label->text = "Coins:" + std::to_string(coins);
}

void SampleMenuPage::Start() {
  ShowCoins(CoinsTxt, MyCoins());
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::Menu, 1, 0);
}

void SampleMenuPage::PlayClick() {
  eng::Log::Info("PlayClick");
  eng::SceneManager::LoadScene(scenes::LevelSelectionSample.name);
}

void SampleMenuPage::WatchVideo() {
  eng::Log::Info("---- MenuWatchVideo Click");
  if (!AdManager::instance) return;
  // Guards against the menu being left while the video plays: the callback tests this Ptr and
  // drops the result if the page no longer exists.
  eng::Ptr<SampleMenuPage> self(this);
  AdManager::instance->ShowRewardVideoWithCallback([self](bool rewarded) {
    if (self) self->OnMenuVideo(rewarded);
  });
}

void SampleMenuPage::OnMenuVideo(bool isRewarded) {
  if (!isRewarded) return;
  // Starting from the default, 100 + 1000 gives 1100; close to the int maximum the sum stays at
  // that maximum.
  const int coins = saturating::Add(MyCoins(), 1000);
  eng::PlayerPrefs::SetInt("MyCoins", coins);
  ShowCoins(CoinsTxt, coins);
  eng::Log::Info("------ Menu Watched video successfully");
  // Shows only the gain of 1000, not the new balance. The coins are already saved, so the pop-up
  // is optional.
  if (RewardPopup::instance) RewardPopup::instance->Open(1000, AdManager::RewardDescType::WatchVideo);
}

// Unlike WatchVideo, this gives an amount and a type rather than a callback, so nothing on this
// page changes "MyCoins" or its label when the video ends.
void SampleMenuPage::ShowRewardVideoAd() {
  if (AdManager::instance) AdManager::instance->ShowRewardVideo(1000, AdManager::RewardType::Coins);
}
void SampleMenuPage::LBClick() {
  if (AdManager::instance) AdManager::instance->ShowLeaderBoards();
}
void SampleMenuPage::ACHClick() {
  if (AdManager::instance) AdManager::instance->ShowAchievements();
}
void SampleMenuPage::MoreGamesClick() {
  if (AdManager::instance) AdManager::instance->ShowMoreGames();
}
void SampleMenuPage::SubmitScore() {
  if (AdManager::instance) AdManager::instance->SubmitScore(1000);
}
void SampleMenuPage::ShowAd() {
  if (AdManager::instance) AdManager::instance->ShowAd();
}
