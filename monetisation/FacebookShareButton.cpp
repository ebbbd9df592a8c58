/*
 * Passes a click to the ad manager's share call and ignores its result, since the manager handles
 * failure itself.
 */
#include "monetisation/FacebookShareButton.h"

#include "monetisation/AdManager.h"

void FacebookShareButton::Describe(eng::TypeInfo<FacebookShareButton>& t) {
  t.base<SocialRewardButton>().method("BuyClicked", &FacebookShareButton::BuyClicked);
}

void FacebookShareButton::BuyClicked() {
  if (AdManager::instance) AdManager::instance->FacebookShare(RewardCoins);
}
