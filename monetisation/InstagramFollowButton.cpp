/*
 * Passes a click to the ad manager with the inherited RewardCoins; without an ad manager the click
 * does nothing.
 */
#include "monetisation/InstagramFollowButton.h"

#include "monetisation/AdManager.h"

void InstagramFollowButton::Describe(eng::TypeInfo<InstagramFollowButton>& t) {
  t.base<SocialRewardButton>().method("BuyClicked", &InstagramFollowButton::BuyClicked);
}

void InstagramFollowButton::BuyClicked() {
  if (AdManager::instance) AdManager::instance->InstagramFollow(RewardCoins);
}
