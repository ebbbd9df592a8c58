/*
 * Records the race mode in the static isSinglePlayer and opens the page that follows. Single
 * player goes through level selection, multiplayer straight to bus selection. The level grid, the
 * race clock and the result pages read the flag later, so it is set before the next page opens.
 */
#include "shell/Menu.h"

#include "monetisation/AdManager.h"
#include "shell/BusSelectPanel.h"
#include "shell/LevelSelectPage.h"
#include "shell/SoundManager.h"

void Menu::Describe(eng::TypeInfo<Menu>& t) {
  t.static_field("Obj", &Menu::Obj)
      .static_field("isSinglePlayer", &Menu::isSinglePlayer)
      .field("_levelselectionpage", &Menu::_levelselectionpage)
      .field("_upgradepage", &Menu::_upgradepage)
      .method("Open", &Menu::Open)
      .method("Close", &Menu::Close)
      .method("SinglePlayer", &Menu::SinglePlayer)
      .method("TimeTrail", &Menu::TimeTrail)
      .method("MultiPlayer", &Menu::MultiPlayer)
      .method("OpenSettingPage", &Menu::OpenSettingPage);
}

void Menu::Awake() {
  Obj = this;
  // MenuPageNavigator opens the page from its Start; an Open that ran before this line would be
  // undone.
  gameObject()->SetActive(false);
}

// Once per menu scene load, in the first frame the page is visible.
void Menu::Start() {
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::Menu, LevelSelectPage::CurrentLevel, 0);
}

void Menu::Open() {
  gameObject()->SetActive(true);
  if (SoundManager::staticscript_soundMgr) SoundManager::staticscript_soundMgr->MenuMusic();
}

void Menu::Close() { gameObject()->SetActive(false); }

void Menu::SinglePlayer() {
  isSinglePlayer = true;
  if (_levelselectionpage) _levelselectionpage->Open();
  Close();
}

// Runs as plain single player, with no mode of its own.
void Menu::TimeTrail() { SinglePlayer(); }

// No stake on this road: BetModePage::BetAmount keeps its last value.
void Menu::MultiPlayer() {
  // LevelSelectPage::CurrentLevel is not touched here, so a level picked earlier stays set.
  isSinglePlayer = false;
  if (_upgradepage) _upgradepage->Open();
  Close();
}

void Menu::OpenSettingPage() {}
