/*
 * Offers a reward for sharing the game. Open fills in the text and animates the panel, and
 * ShareClick sets the "IsFBShared" preference, asks the ad manager to share and, on success,
 * schedules the coins and closes.
 */
#include "monetisation/SharePopup.h"

#include <string>

#include "monetisation/AdManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "shell/RewardPopup.h"

void SharePopup::Describe(eng::TypeInfo<SharePopup>& t) {
  t.static_field("instance", &SharePopup::instance)
      .field("PopUp", &SharePopup::PopUp)
      .field("CloseBtn", &SharePopup::CloseBtn)
      .field("Desc", &SharePopup::Desc)
      .method("Open", &SharePopup::Open)
      .method("Close", &SharePopup::Close)
      .method("ShareClick", &SharePopup::ShareClick);
}

void SharePopup::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void SharePopup::Open() {
  gameObject()->SetActive(true);
  // An empty ShareDesc keeps the text that the scene already gave the label.
  if (AdManager::instance && !AdManager::instance->ShareDesc.empty() && Desc)
    Desc->text = AdManager::instance->ShareDesc;
  RewardPopup::DropIn(PopUp);
  // No reset of the button's scale first: a pop-up reopened mid-grow starts from where it is.
  if (CloseBtn)
    eng::Tween::ScaleFrom(CloseBtn,
                          {{"x", 0}, {"y", 0}, {"time", 0.5f}, {"delay", 2.5f}, {"easetype", std::string("spring")}});
}

void SharePopup::Close() { gameObject()->SetActive(false); }

void SharePopup::ShareClick() {
  eng::PlayerPrefs::SetString("IsFBShared", "true");
  AdManager* ads = AdManager::instance.get();
  // Without an ad manager there is nothing to share through, so the pop-up stays open.
  if (!ads) return;
  // A failed share leaves the pop-up open and unpaid.
  if (!ads->FacebookShare(0)) return;
  // The payout runs on the ad manager because this object is hidden next. With ShareCoins at 0 a
  // successful share still closes the pop-up, just without coins.
  if (ads->ShareCoins > 0)
    ads->StartRoutine(ads->AddCoinsWithDelay(2.f, ads->ShareCoins, AdManager::RewardDescType::Sharing));
  Close();
}
