/*
 * Shows or hides the quit question and stops or restarts game time with it. Awake goes through
 * Close, so the pop-up starts hidden with the time scale at 1.
 */
#include "shell/QuitLevelPopup.h"

#include "platform/core/Time.h"
#include "shell/GameplayUi.h"

void QuitLevelPopup::Describe(eng::TypeInfo<QuitLevelPopup>& t) {
  t.static_field("Obj", &QuitLevelPopup::Obj)
      .method("Open", &QuitLevelPopup::Open)
      .method("Close", &QuitLevelPopup::Close)
      .method("YesClick", &QuitLevelPopup::YesClick)
      .method("NoClick", &QuitLevelPopup::NoClick);
}

void QuitLevelPopup::Awake() {
  Obj = this;
  Close();
}

void QuitLevelPopup::Open() {
  gameObject()->SetActive(true);
  eng::Time::timeScale = 0.f;
}

void QuitLevelPopup::Close() {
  gameObject()->SetActive(false);
  eng::Time::timeScale = 1.f;
}

void QuitLevelPopup::YesClick() {
  // The fail page is asked for first, so Close has the last word on the time scale and leaves it
  // at 1.
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->ShowLevelFail();
  Close();
}

void QuitLevelPopup::NoClick() { Close(); }
