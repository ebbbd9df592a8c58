/*
 * Ties a button to the rate prompt and greys it out after a rating. The rating arrives through
 * RatePopup's shared callback list, joined in OnEnable and left in OnDisable, with this object as
 * the key.
 */
#include "monetisation/RateButton.h"

#include "monetisation/AdManager.h"
#include "monetisation/RatePopup.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Button.h"

void RateButton::Describe(eng::TypeInfo<RateButton>& t) {
  t.method("RateClicked", &RateButton::RateClicked).method("SuccessCallBack", &RateButton::SuccessCallBack);
}

void RateButton::OnEnable() {
  eng::Ptr<RateButton> self(this);
  RatePopup::RateSuccessCallBack.Add(this, [self] {
    if (self) self->SuccessCallBack();
  });
}

void RateButton::OnDisable() { RatePopup::RateSuccessCallBack.Remove(this); }

void RateButton::Start() {
  auto* button = GetComponent<eng::Button>();
  if (!button) return;
  // An earlier rating, kept in the preferences, disables the button at once and no click listener
  // is added.
  if (eng::PlayerPrefs::GetString("IsRated", "false") == "true") {
    button->interactable = false;
    return;
  }
  button->interactable = true;
  eng::Ptr<RateButton> self(this);
  button->onClick.AddListener([self] {
    if (self) self->RateClicked();
  });
}

void RateButton::RateClicked() {
  if (AdManager::instance) AdManager::instance->ShowRatePopUp();
}

void RateButton::SuccessCallBack() {
  eng::Log::Info("----- RateButton rated: button disabled");
  if (auto* button = GetComponent<eng::Button>()) button->interactable = false;
}
