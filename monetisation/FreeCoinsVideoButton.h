#pragma once
// Free coins for a rewarded video: 20000 coins and a coin tip that flies up from the button.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class FreeCoinsVideoButton : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<FreeCoinsVideoButton>& t);

  static constexpr int kRewardCoins = 20000;
  static constexpr float kTipSeconds = 1.5f;

  eng::Ptr<eng::GameObject> AddCoinTip;  // template; carries the animation of its motion

  void OnClick();

 private:
  static void PayReward();
  void WatchVideoSuc();
  void AddCoinAnimationPlay();
};
