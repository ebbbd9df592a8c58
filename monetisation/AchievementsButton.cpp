/*
 * Passes a click on its object's button to the ad manager, if there is one.
 */
#include "monetisation/AchievementsButton.h"

#include "monetisation/AdManager.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"

void AchievementsButton::Describe(eng::TypeInfo<AchievementsButton>& t) {
  t.method("BuyClicked", &AchievementsButton::BuyClicked);
}

void AchievementsButton::Start() {
  auto* button = GetComponent<eng::Button>();
  if (!button) return;
  // The listener may be called after this component has gone, so it tests this pointer first.
  eng::Ptr<AchievementsButton> self(this);
  button->onClick.AddListener([self] {
    if (self) self->BuyClicked();
  });
}

void AchievementsButton::BuyClicked() {
  eng::Log::Info("--- Show Achievements click");
  if (AdManager::instance) AdManager::instance->ShowAchievements();
}
