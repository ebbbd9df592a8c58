/*
 * Shows the gift panel, pays the coins on a claim and then hands control back to the ad manager to
 * load the first scene. Closing continues the start-up whether or not the gift was claimed.
 */
#include "shell/WelcomeGiftPopup.h"

#include "monetisation/AdManager.h"
#include "monetisation/RewardHandler.h"
#include "platform/ui/Button.h"
#include "shell/RewardPopup.h"

void WelcomeGiftPopup::Describe(eng::TypeInfo<WelcomeGiftPopup>& t) {
  t.static_field("instance", &WelcomeGiftPopup::instance)
      .field("PopUp", &WelcomeGiftPopup::PopUp)
      .field("ClaimBtn", &WelcomeGiftPopup::ClaimBtn)
      .method("Open", &WelcomeGiftPopup::Open)
      .method("claimBtnClick", &WelcomeGiftPopup::claimBtnClick)
      .method("Close", &WelcomeGiftPopup::Close);
}

void WelcomeGiftPopup::Awake() {
  instance = this;
  // Hidden only after the static pointer is set, so Open can still be reached through it.
  gameObject()->SetActive(false);
}

void WelcomeGiftPopup::Open() {
  gameObject()->SetActive(true);
  RewardPopup::DropIn(PopUp);
}

void WelcomeGiftPopup::claimBtnClick() {
  // Paying needs both managers; without one no coins are added, but the popup still closes.
  if (RewardHandler::instance && AdManager::instance)
    RewardHandler::instance->AddCoins(AdManager::instance->WelcomeGiftReward, AdManager::RewardDescType::WelcomeGift,
                                      AdManager::RewardType::WelcomeGift);
  if (ClaimBtn)
    if (auto* b = ClaimBtn->GetComponent<eng::Button>()) b->interactable = false;
  Close();
}

void WelcomeGiftPopup::Close() {
  gameObject()->SetActive(false);
  if (AdManager::instance) AdManager::instance->LoadFirstScene();
}
