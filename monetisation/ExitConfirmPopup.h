#pragma once
// The back key (Escape): hands it to the kit's web-view exit page when that page can be used, else
// opens or closes the game's own exit pop-up, whose yes button quits. The pause page turns it off.
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class ExitConfirmPopup : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<ExitConfirmPopup>& t);

  bool canexit = true;
  static inline eng::Ptr<ExitConfirmPopup> instance;
  eng::Ptr<eng::GameObject> ExitInNoNet;
  eng::Ptr<eng::GameObject> PopUp;
  eng::Ptr<eng::GameObject> YesBtn, NoBtn;
  bool isNativeExtiOpened = false;

  void Awake() override;
  void Update() override;

  void NoClick();
  void YesClick();

 private:
  bool KitExitPageApplies() const;
  void OpenOwnPopup();
};
