#pragma once
// Shares the game on Facebook.
#include "monetisation/SocialRewardButton.h"

class FacebookShareButton : public SocialRewardButton {
 public:
  static void Describe(eng::TypeInfo<FacebookShareButton>& t);
  void BuyClicked() override;
};
