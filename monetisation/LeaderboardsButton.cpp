/*
 * Hooks the button on the same object to BuyClicked, which forwards to the ad manager if there is
 * one.
 */
#include "monetisation/LeaderboardsButton.h"

#include "monetisation/AdManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

void LeaderboardsButton::Describe(eng::TypeInfo<LeaderboardsButton>& t) {
  t.method("BuyClicked", &LeaderboardsButton::BuyClicked);
}

void LeaderboardsButton::Start() {
  auto* button = GetComponent<eng::Button>();
  if (!button) return;
  eng::Ptr<LeaderboardsButton> self(this);
  // The listener holds a checked pointer, so a click after this component is gone does nothing.
  button->onClick.AddListener([self] {
    if (self) self->BuyClicked();
  });
}

void LeaderboardsButton::BuyClicked() {
  eng::Log::Info("--- Show Leaderboards click");
  if (AdManager::instance) AdManager::instance->ShowLeaderBoards();
}
