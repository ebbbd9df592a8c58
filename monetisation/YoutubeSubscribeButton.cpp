/*
 * Hands a click on the button, with its RewardCoins, to AdManager, and does nothing while there is
 * none.
 */
#include "monetisation/YoutubeSubscribeButton.h"

#include "monetisation/AdManager.h"

void YoutubeSubscribeButton::Describe(eng::TypeInfo<YoutubeSubscribeButton>& t) {
  t.base<SocialRewardButton>().method("BuyClicked", &YoutubeSubscribeButton::BuyClicked);
}

void YoutubeSubscribeButton::BuyClicked() {
  if (AdManager::instance) AdManager::instance->YoutubeSubscribe(RewardCoins);
}
