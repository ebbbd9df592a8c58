/*
 * Shows the thanks and the coin amount for a reward, then can run one more rewarded video. Open
 * fills the two lines and starts the animations; it pays nothing itself. WatchVideoClick asks for
 * the video, and its result reaches OnExtraVideo, which has the reward handler add the coins and
 * closes the pop-up.
 */
#include "shell/RewardPopup.h"

#include <string>

#include "monetisation/RewardHandler.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"

using RewardDescType = AdManager::RewardDescType;

void RewardPopup::Describe(eng::TypeInfo<RewardPopup>& t) {
  t.static_field("instance", &RewardPopup::instance)
      .field("PopUp", &RewardPopup::PopUp)
      .field("CloseBtn", &RewardPopup::CloseBtn)
      .field("Desc", &RewardPopup::Desc)
      .field("RewardDesc", &RewardPopup::RewardDesc)
      .method("Close", &RewardPopup::Close)
      .method("WatchVideoClick", &RewardPopup::WatchVideoClick)
      .method("OnExtraVideo", &RewardPopup::OnExtraVideo);
}

void RewardPopup::DropIn(eng::GameObject* panel) {
  if (!panel) return;
  // MoveFrom ends at the position the panel has when called, so a drop-in cut short earlier must
  // not leave it off the origin.
  panel->transform()->localPosition = eng::Vector3(0.f);
  eng::Tween::MoveFrom(panel, {{"y", 1000}, {"time", 0.4f}, {"islocal", true}, {"easetype", std::string("spring")}});
}

void RewardPopup::Awake() {
  // Set before the object is hidden, so other code can reach the pop-up and open it while it is
  // inactive.
  instance = this;
  gameObject()->SetActive(false);
}

void RewardPopup::Open(int Coins, RewardDescType rewardType) {
  gameObject()->SetActive(true);
  if (Desc) {
    switch (rewardType) {
      case RewardDescType::WatchVideo: Desc->text = "Thank you for Watching!"; break;
      case RewardDescType::Sharing: Desc->text = "Thank you for Sharing!"; break;
      case RewardDescType::Rating: Desc->text = "Thank you for Rating!"; break;
      case RewardDescType::Notification:
      case RewardDescType::Other: Desc->text.clear(); break;
      default: break;  // the welcome gift and unknown kinds keep the previous line
    }
  }
  if (RewardDesc) RewardDesc->text = "Your reward " + std::to_string(Coins) + " Coins";
  DropIn(PopUp);
  if (CloseBtn) {
    // Reopening can catch the last pop-in still waiting or half done. Stopping it and restoring
    // scale 1 gives ScaleFrom the full size to end on; the button then appears after 2.5 s and is
    // full size at 3 s.
    eng::Tween::Stop(CloseBtn);
    CloseBtn->transform()->localScale = eng::Vector3(1.f);
    eng::Tween::ScaleFrom(CloseBtn, {{"x", 0}, {"y", 0}, {"time", 0.5f}, {"delay", 2.5f}, {"easetype", std::string("spring")}});
  }
}

void RewardPopup::Close() { gameObject()->SetActive(false); }

void RewardPopup::WatchVideoClick() {
  if (!AdManager::instance) return;
  // The result comes later, when the pop-up may be gone, so the callback tests this pointer before
  // using it.
  eng::Ptr<RewardPopup> self(this);
  AdManager::instance->ShowRewardVideoWithCallback([self](bool rewarded) {
    if (self) self->OnExtraVideo(rewarded);
  });
}

void RewardPopup::OnExtraVideo(bool isRewarded) {
  // A video without a reward pays nothing and leaves the pop-up open.
  if (!isRewarded || !AdManager::instance) return;
  const int coins = AdManager::instance->RewardToWatchAnotherVideo;
  if (RewardHandler::instance)
    RewardHandler::instance->AddCoins(coins, RewardDescType::WatchVideo, AdManager::RewardType::WatchVideoAgain);
  AdManager::instance->ShowToast(std::to_string(coins) + " coins added successfully");
  Close();
  AdManager::instance->ShowToast(std::to_string(coins) + " Coins added successfully");
}
