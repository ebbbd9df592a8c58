#pragma once
// Shows the coin balance; refreshed every frame, so pages need no call after a coin change.
#include "platform/core/Registry.h"
#include "platform/ui/Text.h"

class CoinsLabel : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<CoinsLabel>& t);

  eng::Ptr<eng::Text> Coinstext;

  void Update() override;
};
