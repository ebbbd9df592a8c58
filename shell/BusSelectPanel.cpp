/*
 * Shows one bus at a time by CurrentIndex and keeps each bus's lock state in PlayerPrefs, as
 * "Unlock" or "Lock", under the keys of PlayerData::BikeUnlock. The next and previous buttons move
 * the index and redraw through ShowCurrentBus, which also refreshes the locks and stat bars.
 * SelectBus goes on to the race or the match with an unlocked bus and tries to buy a locked one.
 * Awake publishes the page in Obj and its scene name asset in raceScene, the two sources
 * RaceSceneName reads.
 */
#include "shell/BusSelectPanel.h"

#include <algorithm>

#include "monetisation/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"
#include "shell/MultiplayerPage.h"
#include "shell/PlayerData.h"
#include "shell/SceneNameAsset.h"
#include "shell/SoundManager.h"

namespace {
// Stat bar fill amounts of the first seven buses; later buses keep the bars of the bus shown before.
constexpr float kBars[7][4] = {
    {0.4f, 0.5f, 0.8f, 0.3f}, {0.3f, 0.6f, 0.4f, 0.7f}, {0.4f, 0.7f, 0.4f, 0.6f}, {0.6f, 0.4f, 0.7f, 0.85f},
    {0.4f, 0.7f, 0.5f, 0.7f}, {0.7f, 0.6f, 0.3f, 0.8f}, {0.5f, 0.8f, 0.5f, 0.6f},
};

// The at call throws on a bad index, so callers check the range first.
const std::string& LockKey(int index) { return PlayerData::BikeUnlock.at(static_cast<size_t>(index)); }
}  // namespace

void BusSelectPanel::Describe(eng::TypeInfo<BusSelectPanel>& t) {
  t.static_field("Obj", &BusSelectPanel::Obj)
      .static_field("CurrentBusNo", &BusSelectPanel::CurrentBusNo)
      .static_field("raceScene", &BusSelectPanel::raceScene)
      .field("snm", &BusSelectPanel::snm)
      .field("_levelselection", &BusSelectPanel::_levelselection)
      .field("_menu", &BusSelectPanel::_menu)
      .field("_multiplayerpage", &BusSelectPanel::_multiplayerpage)
      .field("AllBuses", &BusSelectPanel::AllBuses)
      .field("BusDetails", &BusSelectPanel::BusDetails)
      .field("PlayText", &BusSelectPanel::PlayText)
      .field("CoinImg", &BusSelectPanel::CoinImg)
      .field("PLAY_BTN", &BusSelectPanel::PLAY_BTN)
      .field("LoadingPage", &BusSelectPanel::LoadingPage)
      .field("BusUnlock", &BusSelectPanel::BusUnlock)
      .field("CurrentIndex", &BusSelectPanel::CurrentIndex)
      .method("Open", &BusSelectPanel::Open)
      .method("Close", &BusSelectPanel::Close)
      .method("ShowCurrentBus", &BusSelectPanel::ShowCurrentBus)
      .method("AssignLocks", &BusSelectPanel::AssignLocks)
      .method("ChangeBusDetais", &BusSelectPanel::ChangeBusDetais)
      .method("NextClick", &BusSelectPanel::NextClick)
      .method("PrevClick", &BusSelectPanel::PrevClick)
      .method("SelectBus", &BusSelectPanel::SelectBus)
      .method("ShareToUnlock", &BusSelectPanel::ShareToUnlock)
      .method("UnlockBus", &BusSelectPanel::UnlockBus)
      .method("OpenLevelselection", &BusSelectPanel::OpenLevelselection);
}

bool BusSelectPanel::IsUnlocked(int index) const {
  // The range test must come first, since LockKey throws outside it.
  return index >= 0 && index < static_cast<int>(PlayerData::BikeUnlock.size()) &&
         eng::PlayerPrefs::GetString(LockKey(index)) == "Unlock";
}

std::string BusSelectPanel::RaceSceneName() {
  if (Obj && Obj->snm) return Obj->snm->LevelName;
  if (raceScene) return raceScene->LevelName;
  return {};
}

void BusSelectPanel::Awake() {
  if (IsUnlocked(CurrentIndex) && PLAY_BTN) PLAY_BTN->SetActive(true);
  Obj = this;
  // A page without an asset leaves the one held from an earlier page in place.
  if (snm) raceScene = snm;
  if (LoadingPage) LoadingPage->SetActive(false);
  gameObject()->SetActive(false);
}

// Later openings keep the bus on display and its bars as they were left.
void BusSelectPanel::Start() { ShowCurrentBus(); }

void BusSelectPanel::Open() {
  gameObject()->SetActive(true);
  // Reads the stored lock states again, as they may have changed while the page was hidden; the
  // model on display is not touched.
  AssignLocks();
  if (SoundManager::staticscript_soundMgr) SoundManager::staticscript_soundMgr->LevelSelectionMusic();
  if (AdManager::instance)
    AdManager::instance->RunActions(AdManager::PageType::Upgrade, LevelSelectPage::CurrentLevel, 0);
}

void BusSelectPanel::Close() { gameObject()->SetActive(false); }

void BusSelectPanel::ShowCurrentBus() {
  // Hiding them all first leaves at most one model visible, and none when the index is out of
  // range.
  for (auto& bus : AllBuses)
    if (bus) bus->SetActive(false);
  if (CurrentIndex >= 0 && CurrentIndex < static_cast<int>(AllBuses.size()))
    if (eng::GameObject* bus = AllBuses[static_cast<size_t>(CurrentIndex)].get()) bus->SetActive(true);
  AssignLocks();
  ChangeBusDetais();
}

void BusSelectPanel::AssignLocks() {
  // The stored state wins over the array, and a missing key is written from it: with the defaults,
  // a first run stores "Unlock" for bus 0 and "Lock" for the other nine. BikeUnlock needs at least
  // as many keys as BusUnlock has entries, since the index is not checked here.
  for (size_t i = 0; i < BusUnlock.size(); ++i) {
    const std::string& key = PlayerData::BikeUnlock[i];
    if (eng::PlayerPrefs::HasKey(key))
      BusUnlock[i] = eng::PlayerPrefs::GetString(key);
    else
      eng::PlayerPrefs::SetString(key, BusUnlock[i]);
  }
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(BusUnlock.size())) return;
  const std::string state = eng::PlayerPrefs::GetString(LockKey(CurrentIndex));
  eng::Transform* tagT = PlayText ? PlayText->transform()->parent() : nullptr;
  eng::GameObject* tag = tagT ? tagT->gameObject() : nullptr;
  if (state == "Unlock") {
    if (PlayText) PlayText->text = "PLAY";
    if (tag) tag->SetActive(false);
    if (CoinImg) CoinImg->SetActive(false);
  } else if (state == "Lock") {
    // A stored value other than the two known ones leaves the tag, icon and text as they were.
    if (tag) tag->SetActive(true);
    if (CoinImg) CoinImg->SetActive(true);
    if (PlayText) PlayText->text = std::to_string(PlayerData::BikeCost[static_cast<size_t>(CurrentIndex)]);
  }
}

void BusSelectPanel::ChangeBusDetais() {
  // The limit is the number of rows in kBars and must change with it.
  if (CurrentIndex < 0 || CurrentIndex >= 7) return;
  for (size_t bar = 0; bar < BusDetails.size(); ++bar)
    if (BusDetails[bar]) BusDetails[bar]->SetFillAmount(kBars[CurrentIndex][bar]);
}

void BusSelectPanel::NextClick() {
  if (IsUnlocked(CurrentIndex) && PLAY_BTN) PLAY_BTN->SetActive(true);
  // The index stops at the ends instead of wrapping: with 10 models it stays at 9. An empty list
  // gives 0, not -1.
  const int last = std::max(0, static_cast<int>(AllBuses.size()) - 1);
  CurrentIndex = std::min(CurrentIndex + 1, last);
  ShowCurrentBus();
}

void BusSelectPanel::PrevClick() {
  if (IsUnlocked(CurrentIndex) && PLAY_BTN) PLAY_BTN->SetActive(true);
  CurrentIndex = std::max(CurrentIndex - 1, 0);
  ShowCurrentBus();
}

// Unlocking never starts the race: a second press does.
void BusSelectPanel::SelectBus() {
  // Guards both the key lookup and the BikeCost index below.
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(PlayerData::BikeUnlock.size())) return;
  const std::string state = eng::PlayerPrefs::GetString(LockKey(CurrentIndex));
  if (state == "Unlock") {
    // Stored before the scene load or match page, because the race scene reads the choice from
    // here.
    CurrentBusNo = CurrentIndex;
    // Single player loads the race directly; multiplayer opens the match page, preferring the one
    // set on this page over MultiplayerPage::Obj.
    if (Menu::isSinglePlayer) {
      if (LoadingPage) LoadingPage->SetActive(true);
      eng::SceneManager::LoadScene(RaceSceneName());
    } else if (MultiplayerPage* match = _multiplayerpage ? _multiplayerpage.get() : MultiplayerPage::Obj.get()) {
      match->Open();
    }
    Close();
  } else if (PlayerData::CHECK_AND_DEDUCTCOINS(PlayerData::BikeCost[static_cast<size_t>(CurrentIndex)])) {
    // Reached only once the coins are taken; with too few, nothing changes. The state is stored
    // before the redraw, which reads it back to replace the price with "PLAY".
    eng::PlayerPrefs::SetString(LockKey(CurrentIndex), "Unlock");
    ShowCurrentBus();
  }
}

// No coins are paid for this share; the bus unlocks after the delay even without an ad manager.
void BusSelectPanel::ShareToUnlock() {
  // The method is named by a string, so the compiler will not notice if UnlockBus is renamed.
  Invoke("UnlockBus", 3.f);
  if (AdManager::instance) AdManager::instance->FacebookShare(0);
}

// Unlocks the bus on display when the delay ends, which may not be the one shared from.
void BusSelectPanel::UnlockBus() {
  // The index is checked again because it can change during the delay.
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(PlayerData::BikeUnlock.size())) return;
  eng::PlayerPrefs::SetString(LockKey(CurrentIndex), "Unlock");
  ShowCurrentBus();
}

void BusSelectPanel::OpenLevelselection() {
  // Returns to level selection in single player and to the menu in multiplayer; this page closes
  // even when the target is not set.
  if (Menu::isSinglePlayer) {
    if (_levelselection) _levelselection->Open();
  } else if (_menu) {
    _menu->Open();
  }
  Close();
}
