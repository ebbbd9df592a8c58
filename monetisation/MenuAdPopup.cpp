/*
 * Runs the menu ad from a hidden start: Awake publishes the instance and hides the object, Open
 * schedules showMenuAd by name, and a tap opens the link and closes the pop-up. Picture, link and
 * delay all come from the ad manager. SetMenuAdTexture has to run once the ad manager holds the
 * picture, since showMenuAd does not fetch it.
 */
#include "monetisation/MenuAdPopup.h"

#include "monetisation/AdManager.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Tween.h"

void MenuAdPopup::Describe(eng::TypeInfo<MenuAdPopup>& t) {
  t.static_field("instance", &MenuAdPopup::instance)
      .field("MenuAdImg", &MenuAdPopup::MenuAdImg)
      .field("CloseBtn", &MenuAdPopup::CloseBtn)
      .method("Open", &MenuAdPopup::Open)
      .method("showMenuAd", &MenuAdPopup::showMenuAd)
      .method("Close", &MenuAdPopup::Close)
      .method("MenuAdClick", &MenuAdPopup::MenuAdClick)
      .method("SetMenuAdTexture", &MenuAdPopup::SetMenuAdTexture);
}

void MenuAdPopup::Awake() {
  instance = this;
  gameObject()->SetActive(false);
}

// Delayed calls run on an inactive object too, so the hidden pop-up can schedule its own showing.
void MenuAdPopup::Open() { Invoke("showMenuAd", AdManager::instance ? AdManager::instance->menuAdDelay : 0.f); }

void MenuAdPopup::showMenuAd() {
  gameObject()->SetActive(true);
  if (MenuAdImg) MenuAdImg->CrossFadeAlpha(1.f, 1.f, true);
  if (CloseBtn) {
    // Full scale is set first because the tween names only its starting scale, 0, and grows back
    // to the current one.
    CloseBtn->transform()->localScale = eng::Vector3(1.f);
    eng::Tween::ScaleFrom(CloseBtn, {{"x", 0}, {"y", 0}, {"time", 0.4f}, {"delay", 2.5f}, {"easetype", std::string("spring")}});
  }
}

void MenuAdPopup::Close() { gameObject()->SetActive(false); }

void MenuAdPopup::MenuAdClick() {
  const std::string link = AdManager::instance ? AdManager::instance->MenuAdLinkTo : std::string();
  eng::Log::Info("MenuAdLink=" + link);
  eng::Application::OpenURL(link);
  Close();
}

void MenuAdPopup::SetMenuAdTexture() {
  if (MenuAdImg && AdManager::instance) MenuAdImg->sprite = AdManager::instance->menuAdImg;
}
