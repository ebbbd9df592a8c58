/*
 * Passes the inherited RewardCoins to the ad manager on a click, and does nothing without a
 * manager.
 */
#include "monetisation/TwitterFollowButton.h"

#include "monetisation/AdManager.h"

void TwitterFollowButton::Describe(eng::TypeInfo<TwitterFollowButton>& t) {
  t.base<SocialRewardButton>().method("BuyClicked", &TwitterFollowButton::BuyClicked);
}

void TwitterFollowButton::BuyClicked() {
  if (AdManager::instance) AdManager::instance->TwitterFollow(RewardCoins);
}
