#pragma once
// A button that asks the ad manager for the rate prompt, and stays pressed-out once the game is rated.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class RateButton : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<RateButton>& t);

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void RateClicked();
  // The rate pop-up reports a rating.
  void SuccessCallBack();
};
