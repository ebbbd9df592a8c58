#pragma once
// Subscribes to the maker's YouTube channel.
#include "monetisation/SocialRewardButton.h"

class YoutubeSubscribeButton : public SocialRewardButton {
 public:
  static void Describe(eng::TypeInfo<YoutubeSubscribeButton>& t);
  void BuyClicked() override;
};
