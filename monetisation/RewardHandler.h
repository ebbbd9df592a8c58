#pragma once
// Pays the rewards of rewarded videos, gifts, shares and ratings. It keeps no state: the pending
// video reward lives in the ad manager.
#include "monetisation/AdManager.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class RewardHandler : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<RewardHandler>& t);
  static inline eng::Ptr<RewardHandler> instance;

  void Awake() override;
  // A rewarded video without a pending callback has ended.
  void VideoRewardCallback(bool isRewarded);
  void AddCoins(int coins, AdManager::RewardDescType rewardDescType, AdManager::RewardType rewardType);
};
