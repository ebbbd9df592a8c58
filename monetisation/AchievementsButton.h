#pragma once
// Asks the ad manager for the achievements.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class AchievementsButton : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<AchievementsButton>& t);

  void Start() override;
  void BuyClicked();
};
