/*
 * Runs the star rating dialog, from the first tap on a star to the stored "IsRated" mark. Open
 * shows the panel with blank stars and no action button, StarClick fills the stars and reveals one
 * of two buttons, and that button's handler saves the mark, raises the shared event and hides the
 * panel. The event is static, so listeners register without holding a pop-up.
 */
#include "monetisation/RatePopup.h"

#include <algorithm>
#include <string>

#include "monetisation/AdManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/RewardPopup.h"

void RatePopup::Describe(eng::TypeInfo<RatePopup>& t) {
  t.static_field("instance", &RatePopup::instance)
      .field("PopUp", &RatePopup::PopUp)
      .field("FillStars", &RatePopup::FillStars)
      .field("RateBtn", &RatePopup::RateBtn)
      .field("ThankYouBtn", &RatePopup::ThankYouBtn)
      .field("Desc", &RatePopup::Desc)
      .method("Open", &RatePopup::Open)
      .method("Close", &RatePopup::Close)
      .method("StarClick", &RatePopup::StarClick)
      .method("RateClick", &RatePopup::RateClick)
      .method("ThankYouClick", &RatePopup::ThankYouClick);
}

// Drops each entry stored under this owner, so one call undoes several Add calls; an unknown owner
// changes nothing.
void RatePopup::RateSuccessEvent::Remove(const void* owner) {
  std::erase_if(listeners_, [owner](const auto& l) { return l.first == owner; });
}

void RatePopup::RateSuccessEvent::Raise() {
  // Iterating a copy keeps the loop valid when a listener edits the list. A listener removed
  // during the round is still called in it, and one added during the round waits for the next
  // Raise.
  const auto snapshot = listeners_;
  for (const auto& l : snapshot)
    if (l.second) l.second();
}

namespace {
void SetActive(const eng::Ptr<eng::GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}
}  // namespace

void RatePopup::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void RatePopup::Open() {
  gameObject()->SetActive(true);
  for (const auto& star : FillStars) SetActive(star, false);
  SetActive(ThankYouBtn, false);
  SetActive(RateBtn, false);
  if (AdManager::instance && !AdManager::instance->RateDesc.empty() && Desc) Desc->text = AdManager::instance->RateDesc;
  RewardPopup::DropIn(PopUp);
}

void RatePopup::Close() { gameObject()->SetActive(false); }

void RatePopup::StarClick(int StarCount) {
  SetActive(RateBtn, false);
  SetActive(ThankYouBtn, false);
  // With StarCount 3, indexes 0 to 2 light up and the thank-you button follows; with 4, index 3
  // lights too and the rate button appears.
  for (size_t i = 0; i < FillStars.size(); ++i) SetActive(FillStars[i], static_cast<int>(i) < StarCount);
  SetActive(StarCount > 3 ? RateBtn : ThankYouBtn, true);
}

void RatePopup::RateClick() {
  eng::PlayerPrefs::SetString("IsRated", "true");
  // The delayed payout runs on the ad manager, because this pop-up is hidden a moment later. A
  // RateCoins of zero or less starts no payout, yet the rating still counts.
  if (AdManager* ads = AdManager::instance.get(); ads && ads->RateCoins > 0)
    ads->StartRoutine(ads->AddCoinsWithDelay(2.f, ads->RateCoins, AdManager::RewardDescType::Rating));
  RateSuccessCallBack.Raise();
  Close();
}

void RatePopup::ThankYouClick() {
  eng::PlayerPrefs::SetString("IsRated", "true");
  RateSuccessCallBack.Raise();
  Close();
}
