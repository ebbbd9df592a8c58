/*
 * Passes a click, with the button's RewardCoins, to the ad manager, and does nothing when no
 * manager exists.
 */
#include "monetisation/FacebookLikeButton.h"

#include "monetisation/AdManager.h"

void FacebookLikeButton::Describe(eng::TypeInfo<FacebookLikeButton>& t) {
  t.base<SocialRewardButton>().method("BuyClicked", &FacebookLikeButton::BuyClicked);
}

void FacebookLikeButton::BuyClicked() {
  if (AdManager::instance) AdManager::instance->FBLike(RewardCoins);
}
