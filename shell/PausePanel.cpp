/*
 * Opens and closes the pause page and leads out of it. Open blocks the exit pop-up, shows the page
 * and, when a race hub exists, raises its paused flag and stops time. Close reverses this except
 * for the exit block, which ContinueGame, Retry and Home lift themselves before calling it. Retry
 * and Home then ask for a scene load and show the loading pages.
 */
#include "shell/PausePanel.h"
#include "GameNames.h"

#include "monetisation/ExitConfirmPopup.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/LevelCompletePage.h"
#include "shell/GameplayUi.h"

void PausePanel::Describe(eng::TypeInfo<PausePanel>& t) {
  t.static_field("Obj", &PausePanel::Obj)
      .field("Loading", &PausePanel::Loading)
      .method("Open", &PausePanel::Open)
      .method("Close", &PausePanel::Close)
      .method("ContinueGame", &PausePanel::ContinueGame)
      .method("Retry", &PausePanel::Retry)
      .method("Home", &PausePanel::Home);
}

void PausePanel::Awake() {
  Obj = this;
  // Hides the page and, if the hub is already set, starts the scene unpaused at time scale 1.
  Close();
  if (Loading) Loading->SetActive(false);
}

namespace {
// The back key stays with the pause page while it is open. A race scene played without the first
// scene has no exit pop-up, and then there is nothing to block.
void AllowExit(bool allow) {
  if (ExitConfirmPopup* exit = ExitConfirmPopup::instance.get()) exit->canexit = allow;
}
}  // namespace

void PausePanel::Open() {
  AllowExit(false);
  gameObject()->SetActive(true);
  // Without a hub the page still shows, but time keeps running.
  if (GameplayUi* hub = GameplayUi::Obj.get()) {
    hub->isGamePaused = true;
    eng::PlayerPrefs::SetInt("pause", 1);
    eng::Time::timeScale = 0.f;
    eng::Log::Info(eng::Cat(hub->isGamePaused, ":==ispaused"));
  }
}

void PausePanel::Close() {
  gameObject()->SetActive(false);
  if (GameplayUi* hub = GameplayUi::Obj.get()) {
    hub->isGamePaused = false;
    eng::Time::timeScale = 1.f;
    eng::Log::Info(eng::Cat(hub->isGamePaused, ":==ispaused"));
  }
}

void PausePanel::ContinueGame() {
  AllowExit(true);
  Close();
}

void PausePanel::Retry() {
  AllowExit(true);
  // Comes before the load so that the time scale is back at 1 when the scene change begins.
  Close();
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->ShowLoadingPage();
  eng::SceneManager::LoadScene(LevelCompletePage::RetryScene());
  if (Loading) Loading->SetActive(true);
}

void PausePanel::Home() {
  AllowExit(true);
  Close();
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->ShowLoadingPage();
  eng::SceneManager::LoadScene(scenes::Menu.name);
  if (Loading) Loading->SetActive(true);
}
