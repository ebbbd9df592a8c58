/*
 * Hooks the object's Button to the virtual BuyClicked, through a pointer tested again at each
 * click; without a Button it does nothing.
 */
#include "monetisation/SocialRewardButton.h"

#include "platform/ui/Button.h"

void SocialRewardButton::Describe(eng::TypeInfo<SocialRewardButton>& t) {
  t.field("RewardCoins", &SocialRewardButton::RewardCoins);
}

void SocialRewardButton::Start() {
  auto* button = GetComponent<eng::Button>();
  if (!button) return;
  eng::Ptr<SocialRewardButton> self(this);
  button->onClick.AddListener([self] {
    if (self) self->BuyClicked();
  });
}
