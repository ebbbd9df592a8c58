#pragma once
// A button that forwards its click to one social operation of the ad manager with its coin amount.
// It pays on every click; only the social reward panel offers a channel once.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class SocialRewardButton : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SocialRewardButton>& t);

  int RewardCoins = 0;  // 0 or less pays nothing

  void Start() override;
  virtual void BuyClicked() = 0;
};
