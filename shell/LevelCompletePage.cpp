/*
 * Presents the race result, settles it in Open and then leaves the race scene. Open branches on
 * Menu::isSinglePlayer, and both branches end in the same sound and ad calls. The exit buttons
 * hide the page, raise the hub's loading overlay and load a scene through Leave; Next also leaves
 * a preference flag from which MenuPageNavigator chooses its landing page.
 */
#include "shell/LevelCompletePage.h"
#include "GameNames.h"

#include "gameplay/LevelManager.h"
#include "monetisation/AdManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/BetModePage.h"
#include "shell/BusSelectPanel.h"
#include "shell/GameplayUi.h"
#include "shell/LevelFailPage.h"
#include "shell/LevelSelectPage.h"
#include "shell/Menu.h"
#include "shell/PlayerData.h"
#include "shell/Saturating.h"
#include "shell/SoundManager.h"

using eng::PlayerPrefs;

void LevelCompletePage::Describe(eng::TypeInfo<LevelCompletePage>& t) {
  t.static_field("Obj", &LevelCompletePage::Obj)
      .static_field("IsPlayerFirst", &LevelCompletePage::IsPlayerFirst)
      .static_field("IsAiFirst", &LevelCompletePage::IsAiFirst)
      .field("LevelScore_Txt", &LevelCompletePage::LevelScore_Txt)
      .field("RaceReward_Txt", &LevelCompletePage::RaceReward_Txt)
      .field("CoinsEarn_Txt", &LevelCompletePage::CoinsEarn_Txt)
      .field("LevelPosition_Txt", &LevelCompletePage::LevelPosition_Txt)
      .field("Tittle", &LevelCompletePage::Tittle)
      .field("Loading", &LevelCompletePage::Loading)
      .field("Congrats", &LevelCompletePage::Congrats)
      .field("Strip1", &LevelCompletePage::Strip1)
      .field("Strip2", &LevelCompletePage::Strip2)
      .field("Strip3", &LevelCompletePage::Strip3)
      .field("position", &LevelCompletePage::position)
      .method("Open", &LevelCompletePage::Open)
      .method("Close", &LevelCompletePage::Close)
      .method("Next", &LevelCompletePage::Next)
      .method("Retry", &LevelCompletePage::Retry)
      .method("Home", &LevelCompletePage::Home)
      .method("ShareNow", &LevelCompletePage::ShareNow);
}

namespace {
// This helper and the next skip an unset reference, so a scene lacking one of these objects still
// settles the race.
void Show(const eng::Ptr<eng::GameObject>& go, bool shown) {
  if (eng::GameObject* g = go.get()) g->SetActive(shown);
}
void Write(const eng::Ptr<eng::Text>& label, const std::string& text) {
  if (eng::Text* l = label.get()) l->text = text;
}
}  // namespace

// Works on the first rival, _ai[0], and does nothing without a LevelManager. The fail page calls
// it too, so a multiplayer loss runs it twice; the second run just repeats the deactivation.
void LevelCompletePage::HideRacers() {
  LevelManager* lm = LevelManager::Obj.get();
  if (!lm) return;
  if (eng::GameObject* bus = lm->_player.get()) bus->SetActive(false);
  if (eng::GameObject* rival = lm->_ai[0].get()) rival->SetActive(false);
}

std::string LevelCompletePage::RetryScene() {
  std::string name = BusSelectPanel::RaceSceneName();
  // A race started without the menu (tests, scripts) retries the scene it is in.
  if (name.empty()) name = eng::SceneManager::GetActiveScene().name;
  return name;
}

void LevelCompletePage::Awake() {
  Obj = this;
  // These statics outlive a scene load; without the reset the previous race's winner could decide
  // this one.
  IsPlayerFirst = IsAiFirst = false;
  gameObject()->SetActive(false);
  Show(Loading, false);
}

void LevelCompletePage::Open() {
  gameObject()->SetActive(true);
  HideRacers();
  if (Menu::isSinglePlayer) {
    Show(position, false);
    for (auto* strip : {&Strip1, &Strip2, &Strip3}) Show(*strip, true);
    Show(Congrats, true);
    // Drawn in this order from the one generator, so a seeded run is reproducible.
    const int score = eng::Random::Range(400, 1000);
    Write(LevelScore_Txt, std::to_string(score));
    const int raceReward = eng::Random::Range(500, 750);
    Write(RaceReward_Txt, std::to_string(raceReward));
    const int coins = eng::Random::Range(500, 1000);
    Write(CoinsEarn_Txt, std::to_string(coins));
    // A score of 600 with a race reward of 550 adds 1150 to the total, which stops at the integer
    // limit instead of wrapping.
    PlayerPrefs::SetInt("TotalScore", saturating::Add(PlayerPrefs::GetInt("TotalScore", 0), score + raceReward));
    PlayerData::ADDCOINS(coins);  // the race reward only feeds the total score
    const int unlocked = PlayerPrefs::GetInt(PlayerData::LEVELS_UNLOCK);
    // Only the newest level advances the count: with 4 unlocked, finishing level 4 gives 5, while
    // replaying level 2 leaves 4.
    if (LevelSelectPage::CurrentLevel >= unlocked)
      PlayerPrefs::SetInt(PlayerData::LEVELS_UNLOCK, saturating::Add(unlocked, 1));
  } else {
    Show(position, true);
    for (auto* strip : {&Strip1, &Strip2, &Strip3}) Show(*strip, false);
    // IsPlayerFirst must be set before Open; while it is false the race counts as lost.
    if (IsPlayerFirst) {
      Write(LevelPosition_Txt, "1");
      Write(Tittle, "RACE WIN");
      Show(Congrats, true);
      // A stake of 500 pays 1000; the losing branch pays nothing.
      PlayerData::ADDCOINS(2 * BetModePage::BetAmount);
    } else {
      Write(LevelPosition_Txt, "2");
      Write(Tittle, "RACE LOST");
      Show(Congrats, false);
      if (LevelFailPage* fail = LevelFailPage::Obj.get()) fail->Open();
    }
  }
  // Also after a loss, so the win sound follows the fail sound.
  if (SoundManager* sound = SoundManager::staticscript_soundMgr.get()) sound->LevelWin();
  if (AdManager* ads = AdManager::instance.get()) {
    // The total is read back after the settlement, so the points just won in single player are
    // included.
    ads->RunActions(AdManager::PageType::LC, LevelSelectPage::CurrentLevel, PlayerPrefs::GetInt("TotalScore", 0));
    ads->ShowLCMoreGames();
  }
}

void LevelCompletePage::Close() { gameObject()->SetActive(false); }

// The lines after LoadScene still use this page, so they count on the call returning before the
// scene is torn down.
void LevelCompletePage::Leave(const std::string& scene) {
  eng::SceneManager::LoadScene(scene);
  Show(Loading, true);
  if (AdManager* ads = AdManager::instance.get()) ads->HideLCMoreGames();
}

void LevelCompletePage::Next() {
  Close();
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->ShowLoadingPage();
  // MenuPageNavigator::Start consumes the flag: "next" leads to the level grid, "multi" to the bet
  // page.
  PlayerPrefs::SetInt(Menu::isSinglePlayer ? "next" : "multi", 1);
  Leave(scenes::Menu.name);
}

// Needs no flag for the menu, since it goes straight back into a race scene.
void LevelCompletePage::Retry() {
  Close();
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->ShowLoadingPage();
  Leave(RetryScene());
}

// Sets no flag, unlike Next, so the menu scene stays on its opening page.
void LevelCompletePage::Home() {
  Close();
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->ShowLoadingPage();
  Leave(scenes::Menu.name);
}

// No coins for this share.
void LevelCompletePage::ShareNow() {
  if (AdManager* ads = AdManager::instance.get()) ads->FacebookShare(0);
}
