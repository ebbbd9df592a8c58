#pragma once
// Asks the ad manager for the leaderboards.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class LeaderboardsButton : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<LeaderboardsButton>& t);

  void Start() override;
  void BuyClicked();
};
