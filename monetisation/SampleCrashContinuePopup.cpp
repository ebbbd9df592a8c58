/*
 * Interposes a crash dialog between the sample race and the level failed pop-up. Open reports the
 * page to the ad manager, shows the panel and animates it in. Closing it hands over to
 * SampleLevelFailedPopup, while the watch button just hides it and leaves the race on screen.
 */
#include "monetisation/SampleCrashContinuePopup.h"

#include "monetisation/AdManager.h"
#include "monetisation/SampleLevelFailedPopup.h"
#include "platform/ui/Text.h"
#include "platform/ui/Tween.h"
#include "shell/RewardPopup.h"

void SampleCrashContinuePopup::Describe(eng::TypeInfo<SampleCrashContinuePopup>& t) {
  t.static_field("instance", &SampleCrashContinuePopup::instance)
      .field("PopUp", &SampleCrashContinuePopup::PopUp)
      .field("CloseBtn", &SampleCrashContinuePopup::CloseBtn)
      .field("Desc", &SampleCrashContinuePopup::Desc)
      .field("WatchToContinueBtn", &SampleCrashContinuePopup::WatchToContinueBtn)
      .method("Open", &SampleCrashContinuePopup::Open)
      .method("Close", &SampleCrashContinuePopup::Close)
      .method("WatchVideoBtnClick", &SampleCrashContinuePopup::WatchVideoBtnClick);
}

// The object has to start active in the scene so that this runs; it publishes itself and then
// hides until Open is called.
void SampleCrashContinuePopup::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

void SampleCrashContinuePopup::Open() {
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::PreLF, 1, 0);
  gameObject()->SetActive(true);
  if (Desc) Desc->text = "You Crashed";
  if (WatchToContinueBtn) WatchToContinueBtn->SetActive(true);
  RewardPopup::DropIn(PopUp);
  // The close button waits 0.5 s and then grows from nothing for 0.5 s, so it reaches full size
  // about one second after opening.
  if (CloseBtn)
    eng::Tween::ScaleFrom(CloseBtn, {{"x", 0}, {"y", 0}, {"time", 0.5f}, {"delay", 0.5f}, {"easetype", std::string("spring")}});
}

void SampleCrashContinuePopup::Close() {
  gameObject()->SetActive(false);
  if (SampleLevelFailedPopup::instance) SampleLevelFailedPopup::instance->Open();
}

void SampleCrashContinuePopup::WatchVideoBtnClick() { gameObject()->SetActive(false); }
