#pragma once
// The first-launch gift: shown once by the ad manager before the menu loads; claiming it pays the gift
// and lets the start-up go on.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class WelcomeGiftPopup : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<WelcomeGiftPopup>& t);
  static inline eng::Ptr<WelcomeGiftPopup> instance;

  eng::Ptr<eng::GameObject> PopUp;     // the panel that slides in
  eng::Ptr<eng::GameObject> ClaimBtn;  // carries the claim button

  void Awake() override;
  void Open();
  void claimBtnClick();
  void Close();
};
