#pragma once
// Shows how many times the game has been launched, read shortly after the scene starts so the ad
// manager has counted this launch.
#include "platform/core/Registry.h"

class NavigationCountLabel : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<NavigationCountLabel>& t);

  bool isSessionNavteCount = false;

  void Start() override;
  void SetNavigationCountDisplay();
};
