#pragma once
// Likes the maker's Facebook page.
#include "monetisation/SocialRewardButton.h"

class FacebookLikeButton : public SocialRewardButton {
 public:
  static void Describe(eng::TypeInfo<FacebookLikeButton>& t);
  void BuyClicked() override;
};
