/*
 * Keeps one quit dialog alive across scenes and forwards its buttons: rating and other games go to
 * TavroSdk if present, quitting goes to the application. ShowUI and UnShowUI switch only
 * quitgameObj, so this component need not be hidden with it.
 */
#include "monetisation/QuitGameNormal.h"

#include "monetisation/TavroSdk.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"

void QuitGameNormal::Describe(eng::TypeInfo<QuitGameNormal>& t) {
  t.field("quitgameObj", &QuitGameNormal::quitgameObj)
      .static_field("_instance", &QuitGameNormal::_instance)
      .method("ShowUI", &QuitGameNormal::ShowUI)
      .method("UnShowUI", &QuitGameNormal::UnShowUI)
      .method("RateApp", &QuitGameNormal::RateApp)
      .method("MoreGame", &QuitGameNormal::MoreGame)
      .method("QuitGame", &QuitGameNormal::QuitGame);
}

void QuitGameNormal::Awake() {
  if (_instance && _instance.get() != this) {
    eng::Destroy(gameObject());
    return;
  }
  _instance = this;
  eng::DontDestroyOnLoad(gameObject());
}

void QuitGameNormal::Start() {
  // A surplus copy may still reach Start, and must not replace the surviving instance that Awake
  // kept.
  if (gameObject()->IsDestroying()) return;  // a second copy removed at creation
  _instance = this;
}

void QuitGameNormal::ShowUI() {
  if (quitgameObj) quitgameObj->SetActive(true);
}
void QuitGameNormal::UnShowUI() {
  if (quitgameObj) quitgameObj->SetActive(false);
}
void QuitGameNormal::RateApp() {
  if (TavroSdk* sdk = TavroSdk::Instance()) sdk->RateApp();
}
void QuitGameNormal::MoreGame() {
  if (TavroSdk* sdk = TavroSdk::Instance()) sdk->OpenMoreGame();
}
void QuitGameNormal::QuitGame() { eng::Application::Quit(); }
