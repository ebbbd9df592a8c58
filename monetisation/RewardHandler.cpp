/*
 * Turns a finished rewarded video into its effect, and pays coins for other callers too.
 * VideoRewardCallback reads the reward type and amount from the ad manager, then either pays
 * through AddCoins or resumes the race. AddCoins credits the player data first and then, for most
 * reward types, announces the sum in the reward pop-up.
 */
#include "monetisation/RewardHandler.h"

#include "platform/core/Log.h"
#include "shell/PlayerData.h"
#include "shell/ResumePopup.h"
#include "shell/RewardPopup.h"

using eng::Log;
using RewardType = AdManager::RewardType;

void RewardHandler::Describe(eng::TypeInfo<RewardHandler>& t) {
  t.static_field("instance", &RewardHandler::instance)
      .method("VideoRewardCallback", &RewardHandler::VideoRewardCallback);
}

void RewardHandler::Awake() { instance = this; }

void RewardHandler::VideoRewardCallback(bool isRewarded) {
  // A video that was not rewarded ends here, before the pending reward is read.
  if (!isRewarded || !AdManager::instance) return;
  AdManager& ads = *AdManager::instance;
  switch (ads.VideoRewardType) {
    case RewardType::Coins:
      Log::Info("------ Give coins as reward");
      AddCoins(ads.VideoRewardCoins, AdManager::RewardDescType::WatchVideo, RewardType::Coins);
      break;
    case RewardType::DoubleCoins:
      Log::Info("----- Give Double coins as reward");
      break;
    case RewardType::Resume:
      Log::Info("----- Resume Game play");
      // The resume pop-up belongs to the race scene; elsewhere there is nothing to resume.
      if (ResumePopup::Obj) ResumePopup::Obj->ResumeNow();
      else Log::Warning("RewardHandler: no ResumePopup in the loaded scenes; nothing to resume");
      break;
    default:
      break;
  }
}

void RewardHandler::AddCoins(int coins, AdManager::RewardDescType rewardDescType, AdManager::RewardType rewardType) {
  PlayerData::ADDCOINS(coins);
  // Welcome gifts and repeat videos are credited without the pop-up. The coins are already added
  // at this point, so a missing pop-up costs only the announcement.
  if (rewardType != RewardType::WelcomeGift && rewardType != RewardType::WatchVideoAgain && RewardPopup::instance)
    RewardPopup::instance->Open(coins, rewardDescType);
}
