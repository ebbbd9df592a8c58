#pragma once
// Follows the maker on Twitter.
#include "monetisation/SocialRewardButton.h"

class TwitterFollowButton : public SocialRewardButton {
 public:
  static void Describe(eng::TypeInfo<TwitterFollowButton>& t);
  void BuyClicked() override;
};
