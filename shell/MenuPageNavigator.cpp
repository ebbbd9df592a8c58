/*
 * Picks the landing page of the menu scene and switches between its five pages. Start first opens
 * the profile page or the menu, then lets the flags left by the result pages replace that choice.
 * Most switches close the other pages and open one, so a single page is showing afterwards.
 */
#include "shell/MenuPageNavigator.h"

#include "platform/prefs/PlayerPrefs.h"
#include "shell/BetModePage.h"
#include "shell/BusSelectPanel.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"
#include "shell/SelectProfilePage.h"

namespace {
// This helper and ClosePage skip a page the scene leaves unassigned, so the remaining pages still
// switch.
template <class P>
void OpenPage(const eng::Ptr<P>& p) {
  if (p) p->Open();
}
template <class P>
void ClosePage(const eng::Ptr<P>& p) {
  if (p) p->Close();
}
}  // namespace

void MenuPageNavigator::Describe(eng::TypeInfo<MenuPageNavigator>& t) {
  t.static_field("Obj", &MenuPageNavigator::Obj)
      .field("_menu", &MenuPageNavigator::_menu)
      .field("_selectProfile", &MenuPageNavigator::_selectProfile)
      .field("_levelselectionpage", &MenuPageNavigator::_levelselectionpage)
      .field("_upgradepage", &MenuPageNavigator::_upgradepage)
      .field("_selectmultilevel", &MenuPageNavigator::_selectmultilevel)
      .field("isFirstTime", &MenuPageNavigator::isFirstTime)
      .method("HideAll", &MenuPageNavigator::HideAll)
      .method("ShowMenu", &MenuPageNavigator::ShowMenu)
      .method("ShowSelectPic", &MenuPageNavigator::ShowSelectPic)
      .method("ShowUpgrade", &MenuPageNavigator::ShowUpgrade)
      .method("Levelselection", &MenuPageNavigator::Levelselection)
      .method("LevelSelect", &MenuPageNavigator::LevelSelect)
      .method("_selectmultilevelSelect", &MenuPageNavigator::_selectmultilevelSelect)
      .method("ShowMultiLevel", &MenuPageNavigator::ShowMultiLevel);
}

void MenuPageNavigator::Awake() { Obj = this; }

// A return from a race ("next" or "multi" set by the result pages) lands past the first page.
void MenuPageNavigator::Start() {
  // Without the key this is a first run: the key is written and the profile page comes up in place
  // of the menu.
  if (eng::PlayerPrefs::HasKey(isFirstTime)) {
    OpenPage(_menu);
  } else {
    eng::PlayerPrefs::SetString(isFirstTime, "true");
    ShowSelectPic();
  }
  // A one-time request: it is cleared once served, or each later start of the menu scene would
  // jump to the level grid again.
  if (eng::PlayerPrefs::GetInt("next") == 1) {
    LevelSelect();
    eng::PlayerPrefs::SetInt("next", 0);
  }
  // Served last, so with both flags set the bet page is the one left open.
  if (eng::PlayerPrefs::GetInt("multi") == 1) {
    _selectmultilevelSelect();
    eng::PlayerPrefs::SetInt("multi", 0);
  }
}

// The Show methods call this before opening their page; the reverse order would close the new page
// as well.
void MenuPageNavigator::HideAll() {
  ClosePage(_menu);
  ClosePage(_selectProfile);
  ClosePage(_upgradepage);
  ClosePage(_levelselectionpage);
  ClosePage(_selectmultilevel);
}

void MenuPageNavigator::ShowMenu() {
  HideAll();
  OpenPage(_menu);
}

void MenuPageNavigator::ShowSelectPic() {
  HideAll();
  OpenPage(_selectProfile);
}

void MenuPageNavigator::ShowUpgrade() {
  HideAll();
  OpenPage(_upgradepage);
}

void MenuPageNavigator::Levelselection() {
  HideAll();
  OpenPage(_levelselectionpage);
}

// Ends on the same page as Levelselection but does not close it first, so a level page already
// open is not switched off and on.
void MenuPageNavigator::LevelSelect() {
  ClosePage(_menu);
  ClosePage(_selectProfile);
  ClosePage(_upgradepage);
  OpenPage(_levelselectionpage);
  ClosePage(_selectmultilevel);
}

void MenuPageNavigator::_selectmultilevelSelect() {
  ClosePage(_menu);
  ClosePage(_selectProfile);
  ClosePage(_upgradepage);
  ClosePage(_levelselectionpage);
  OpenPage(_selectmultilevel);
}

// Closes nothing, so the bet page comes up alongside whatever is showing.
void MenuPageNavigator::ShowMultiLevel() { OpenPage(_selectmultilevel); }
