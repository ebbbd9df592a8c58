#pragma once
// Follows the maker on Instagram.
#include "monetisation/SocialRewardButton.h"

class InstagramFollowButton : public SocialRewardButton {
 public:
  static void Describe(eng::TypeInfo<InstagramFollowButton>& t);
  void BuyClicked() override;
};
