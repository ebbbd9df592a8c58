/*
 * Shows a lost race and returns to the menu scene; it changes no coins, score or unlocks itself.
 * GameplayUi::ShowLevelFail opens it, and so does LevelCompletePage after a multiplayer loss. Next
 * and Home differ only in the flag that sends a single-player run back to the level grid.
 */
#include "shell/LevelFailPage.h"
#include "GameNames.h"

#include "monetisation/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/GameplayUi.h"
#include "shell/LevelCompletePage.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"
#include "shell/SoundManager.h"

void LevelFailPage::Describe(eng::TypeInfo<LevelFailPage>& t) {
  t.static_field("Obj", &LevelFailPage::Obj)
      .static_field("isTimeUP", &LevelFailPage::isTimeUP)
      .field("Loading", &LevelFailPage::Loading)
      .field("Tittle", &LevelFailPage::Tittle)
      .field("failedUI", &LevelFailPage::failedUI)
      .method("Open", &LevelFailPage::Open)
      .method("Close", &LevelFailPage::Close)
      .method("Next", &LevelFailPage::Next)
      .method("Home", &LevelFailPage::Home);
}

void LevelFailPage::Awake() {
  Obj = this;
  isTimeUP = false;
  if (Loading) Loading->SetActive(false);
  gameObject()->SetActive(false);
}

void LevelFailPage::Open() {
  gameObject()->SetActive(true);
  if (Tittle) Tittle->text = Menu::isSinglePlayer ? "LEVEL FAIL" : "QUIT THE RACE";
  if (failedUI) failedUI->SetActive(!Menu::isSinglePlayer);
  // Needed here as well, because a fail that comes through the hub does not pass
  // LevelCompletePage::Open.
  LevelCompletePage::HideRacers();
  if (SoundManager* sound = SoundManager::staticscript_soundMgr.get()) sound->LevelFail();
  // The last argument is 0, where the complete page sends the running total score.
  if (AdManager* ads = AdManager::instance.get())
    ads->RunActions(AdManager::PageType::LF, LevelSelectPage::CurrentLevel, 0);
}

void LevelFailPage::Close() { gameObject()->SetActive(false); }

void LevelFailPage::Next() {
  Close();
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->ShowLoadingPage();
  if (Loading) Loading->SetActive(true);
  eng::SceneManager::LoadScene(scenes::Menu.name);
  // Written after the load request, so it relies on the menu's Start running later. Multiplayer
  // sets nothing, and Next then acts like Home.
  if (Menu::isSinglePlayer) eng::PlayerPrefs::SetInt("next", 1);
}

void LevelFailPage::Home() {
  Close();
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->ShowLoadingPage();
  if (Loading) Loading->SetActive(true);
  eng::SceneManager::LoadScene(scenes::Menu.name);
}
