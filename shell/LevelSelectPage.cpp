/*
 * Keeps the level grid in step with the saved unlock counters and hands the chosen level to the
 * race through the static CurrentLevel. Awake seeds the single-player counter, Open shows and
 * refreshes the grid, and SelectLevel stores the number and moves on to bus selection. AssignLocks
 * reads Menu::isSinglePlayer, so the mode has to be set before the page opens.
 */
#include "shell/LevelSelectPage.h"

#include "monetisation/AdManager.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/ui/Text.h"
#include "shell/BusSelectPanel.h"
#include "shell/Menu.h"
#include "shell/PlayerData.h"
#include "shell/SoundManager.h"

void LevelSelectPage::Describe(eng::TypeInfo<LevelSelectPage>& t) {
  t.static_field("instance", &LevelSelectPage::instance)
      .static_field("CurrentLevel", &LevelSelectPage::CurrentLevel)
      .field("LevelsParent", &LevelSelectPage::LevelsParent)
      .field("_upgradepage", &LevelSelectPage::_upgradepage)
      .field("_menu", &LevelSelectPage::_menu)
      .field("totallevels", &LevelSelectPage::totallevels)
      .field("unlokedlevelcount", &LevelSelectPage::unlokedlevelcount)
      .field("LevelnumberObj", &LevelSelectPage::LevelnumberObj)
      .method("Open", &LevelSelectPage::Open)
      .method("Close", &LevelSelectPage::Close)
      .method("OpenMenuPage", &LevelSelectPage::OpenMenuPage)
      .method("OpenUpgrade", &LevelSelectPage::OpenUpgrade)
      .method("SelectLevel", &LevelSelectPage::SelectLevel)
      .method("AssignLocks", &LevelSelectPage::AssignLocks);
}

void LevelSelectPage::Awake() {
  instance = this;
  // Starts a first run with level 1 open; testing for the key keeps later progress from being
  // reset.
  if (!eng::PlayerPrefs::HasKey(PlayerData::LEVELS_UNLOCK)) eng::PlayerPrefs::SetInt(PlayerData::LEVELS_UNLOCK, 1);
  gameObject()->SetActive(false);
}

void LevelSelectPage::Start() { AssignLocks(); }

void LevelSelectPage::Open() {
  gameObject()->SetActive(true);
  // Repeated on every opening, since the mode or the counter may have changed since the last pass.
  AssignLocks();
  if (SoundManager::staticscript_soundMgr) SoundManager::staticscript_soundMgr->LevelSelectionMusic();
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::LvlSelection, CurrentLevel, 0);
}

void LevelSelectPage::Close() { gameObject()->SetActive(false); }

void LevelSelectPage::OpenMenuPage() {
  if (_menu) _menu->Open();
  Close();
}

void LevelSelectPage::OpenUpgrade() {
  if (_upgradepage) _upgradepage->Open();
  Close();
}

// Both modes test the single-player counter here; only the grid follows the mode's own counter.
void LevelSelectPage::SelectLevel(int Index) {
  // Index counts from 1: with 3 unlocked, 3 is accepted and 4 is ignored.
  if (eng::PlayerPrefs::GetInt(PlayerData::LEVELS_UNLOCK, 0) < Index) return;
  CurrentLevel = Index;
  OpenUpgrade();
}

// Counts below 5 stay at the start, 5 to 10 shift to -1212 and 11 to 15 to -2400, so 7 gives
// -1212. A count of 16, reached by finishing level 15 with 15 unlocked, goes back to 0.
float LevelSelectPage::ScrollFor(int unlockCount) {
  if (unlockCount < 5) return 0.f;
  if (unlockCount <= 10) return -1212.f;
  if (unlockCount <= 15) return -2400.f;
  return 0.f;
}

void LevelSelectPage::AssignLocks() {
  eng::GameObject* parent = LevelsParent.get();
  if (!parent) return;
  eng::Transform* grid = parent->transform();
  totallevels = grid->childCount();
  const std::string& key = Menu::isSinglePlayer ? PlayerData::LEVELS_UNLOCK : PlayerData::LEVELS_UNLOCK_MULTIPLAYER;
  unlokedlevelcount = eng::PlayerPrefs::GetInt(key, 0);
  for (int i = 0; i < totallevels; ++i) {
    for (eng::Transform* child : grid->GetChild(i)->children()) {
      eng::GameObject* go = child->gameObject();
      LevelnumberObj = go;
      // Children are recognised by name, so renaming one in the scene stops its update without an
      // error.
      if (go->name == "Text") {
        if (auto* label = go->GetComponent<eng::Text>()) label->text = "LEVEL  " + std::to_string(i + 1);
      }
      // i counts from 0, so a count of 3 unlocks entries 0 to 2, shown as levels 1 to 3.
      const bool unlocked = i < eng::PlayerPrefs::GetInt(key, 0);
      if (go->name == "Level_Unlock")
        go->SetActive(unlocked);
      else if (go->name == "Level_Lock")
        go->SetActive(!unlocked);
    }
  }
  // Must come before the count is cleared below; y and z keep their values.
  grid->localPosition.x = ScrollFor(unlokedlevelcount);
  unlokedlevelcount = 0;
}
