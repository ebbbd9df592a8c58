#include "monetisation/FacebookLikeButton.h"

#include "monetisation/AdManager.h"

void FacebookLikeButton::Describe(eng::TypeInfo<FacebookLikeButton>& t) {
  t.base<SocialRewardButton>().method("BuyClicked", &FacebookLikeButton::BuyClicked);
}
REGISTER_TYPE(FacebookLikeButton)

void FacebookLikeButton::BuyClicked() {
  if (AdManager::instance) AdManager::instance->FBLike(RewardCoins);
}
