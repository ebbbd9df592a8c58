/*
 * Polls the back key each frame and picks one of three outcomes: pass the press to the web-view
 * bridge, close the open pop-up, or open it. The flag isNativeExtiOpened carries the state between
 * presses: opening sets it, and a second press or the no button clears it. While it is set, the
 * bridge is not used.
 */
#include "monetisation/ExitConfirmPopup.h"

#include "monetisation/AdManager.h"
#include "monetisation/NativeWebViewBridge.h"
#include "platform/android/JavaBridge.h"
#include "platform/core/Application.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Tween.h"

using eng::Tween;

void ExitConfirmPopup::Describe(eng::TypeInfo<ExitConfirmPopup>& t) {
  t.field("canexit", &ExitConfirmPopup::canexit)
      .static_field("instance", &ExitConfirmPopup::instance)
      .field("ExitInNoNet", &ExitConfirmPopup::ExitInNoNet)
      .field("PopUp", &ExitConfirmPopup::PopUp)
      .field("YesBtn", &ExitConfirmPopup::YesBtn)
      .field("NoBtn", &ExitConfirmPopup::NoBtn)
      .field("isNativeExtiOpened", &ExitConfirmPopup::isNativeExtiOpened)
      .method("NoClick", &ExitConfirmPopup::NoClick)
      .method("YesClick", &ExitConfirmPopup::YesClick);
}

// Hiding the pop-up here matches the flag's initial false, so the first press opens it.
void ExitConfirmPopup::Awake() {
  instance = this;
  if (ExitInNoNet) ExitInNoNet->SetActive(false);
}

bool ExitConfirmPopup::KitExitPageApplies() const {
  AdManager* ads = AdManager::instance.get();
  NativeWebViewBridge* bridge = NativeWebViewBridge::instance.get();
  // Without the ad manager or the bridge the kit's page cannot be reached.
  if (!ads || !bridge) return false;
  // Without a connection, a web view or exit view that is already showing still gets the key.
  const bool reason = ads->isWifi_OR_Data_Availble() || bridge->showWebView || bridge->showExitView;
  return reason && !isNativeExtiOpened && !ads->ExitLink.empty();
}

void ExitConfirmPopup::Update() {
  if (!eng::Input::GetKeyDown(eng::KeyCode::Escape) || !canexit) return;
  if (KitExitPageApplies()) {
    try {
      // The bridge pointer needs no test here, because KitExitPageApplies has just checked it in
      // the same frame.
      NativeWebViewBridge::instance->BackPressedAction();
    } catch (const eng::android::JavaException& e) {
      eng::Log::Error(std::string("ExitConfirmPopup: ") + e.what());
    }
    return;
  }
  if (isNativeExtiOpened) {
    if (ExitInNoNet) ExitInNoNet->SetActive(false);
    isNativeExtiOpened = false;
    return;
  }
  OpenOwnPopup();
}

void ExitConfirmPopup::OpenOwnPopup() {
  if (ExitInNoNet) ExitInNoNet->SetActive(true);
  if (PopUp) {
    // A press can reopen the pop-up while its last tween still runs. Stopping that tween and
    // resetting the position first gives the new slide its proper end: from y 1000 to 0 in 0.4
    // seconds.
    Tween::Stop(PopUp.get());
    PopUp->transform()->localPosition = eng::Vector3(0.f);
    Tween::MoveFrom(PopUp.get(), {{"y", 1000}, {"time", 0.4f}, {"islocal", true}, {"easetype", "spring"}});
  }
  if (YesBtn) Tween::Stop(YesBtn.get());
  if (NoBtn) Tween::Stop(NoBtn.get());
  if (NoBtn) NoBtn->transform()->localScale = eng::Vector3(1.f);
  if (YesBtn) YesBtn->transform()->localScale = eng::Vector3(1.f);
  // The yes button starts to grow at 0.4 seconds, as the slide ends, and the no button at 0.5, so
  // they finish at 0.9 and 1.0.
  if (YesBtn)
    Tween::ScaleFrom(YesBtn.get(), {{"x", 0}, {"y", 0}, {"time", 0.5f}, {"delay", 0.4f}, {"easetype", "spring"}});
  if (NoBtn)
    Tween::ScaleFrom(NoBtn.get(), {{"x", 0}, {"y", 0}, {"time", 0.5f}, {"delay", 0.5f}, {"easetype", "spring"}});
  isNativeExtiOpened = true;
}

void ExitConfirmPopup::NoClick() {
  if (ExitInNoNet) ExitInNoNet->SetActive(false);
  isNativeExtiOpened = false;
}

void ExitConfirmPopup::YesClick() { eng::Application::Quit(); }
