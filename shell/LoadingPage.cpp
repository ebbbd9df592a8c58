/*
 * Starts hidden and is switched on through GameplayUi::ShowLoadingPage when a result page leaves
 * the race.
 */
#include "shell/LoadingPage.h"

void LoadingPage::Describe(eng::TypeInfo<LoadingPage>& t) {
  t.static_field("Obj", &LoadingPage::Obj).method("Open", &LoadingPage::Open).method("Close", &LoadingPage::Close);
}

void LoadingPage::Awake() {
  Obj = this;
  gameObject()->SetActive(false);
}

void LoadingPage::Open() { gameObject()->SetActive(true); }

void LoadingPage::Close() { gameObject()->SetActive(false); }
