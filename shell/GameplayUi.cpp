/*
 * Runs the race clock and turns race events into flags and page openings. Start takes the limit
 * for LevelSelectPage::CurrentLevel, Update counts it down in single player, and at zero the
 * resume popup opens with game time frozen. The pause and result flags also feed the two drive
 * gates, so setting one holds the vehicles as well as the clock. Other pages reach the scene's hub
 * through the static Obj, and SteerIndex mirrors the saved control type.
 */
#include "shell/GameplayUi.h"

#include "monetisation/TavroSdk.h"

#include <cmath>
#include <cstdio>

#include "platform/core/Time.h"
#include "platform/prefs/PlayerPrefs.h"
#include "platform/vehicle/DriveGate.h"
#include "platform/vehicle/MobileControls.h"
#include "shell/LevelCompletePage.h"
#include "shell/LevelFailPage.h"
#include "shell/LoadingPage.h"
#include "shell/Menu.h"
#include "shell/LevelSelectPage.h"
#include "shell/PausePanel.h"
#include "shell/QuitLevelPopup.h"
#include "shell/ResumePopup.h"

using eng::PlayerPrefs;

void GameplayUi::Describe(eng::TypeInfo<GameplayUi>& t) {
  t.static_field("SteerIndex", &GameplayUi::SteerIndex)
      .static_field("Obj", &GameplayUi::Obj)
      .static_field("GameTimer", &GameplayUi::GameTimer)
      .field("_levelComplete", &GameplayUi::_levelComplete)
      .field("_levelfial", &GameplayUi::_levelfial)
      .field("_pausepage", &GameplayUi::_pausepage)
      .field("_loadingpage", &GameplayUi::_loadingpage)
      .field("_resumepage", &GameplayUi::_resumepage)
      .field("_QuitPage", &GameplayUi::_QuitPage)
      .field("IsLevelFail", &GameplayUi::IsLevelFail)
      .field("IsLevelComplete", &GameplayUi::IsLevelComplete)
      .field("isGamePaused", &GameplayUi::isGamePaused)
      .field("isAiReached", &GameplayUi::isAiReached)
      .field("min", &GameplayUi::min)
      .field("sec", &GameplayUi::sec)
      .field("GameplayTimer", &GameplayUi::GameplayTimer)
      .field("LevelTimer", &GameplayUi::LevelTimer)
      .method("ShowResumePage", &GameplayUi::ShowResumePage)
      .method("ShowLevelComplete", &GameplayUi::ShowLevelComplete)
      .method("ShowLevelFail", &GameplayUi::ShowLevelFail)
      .method("ShowPausePage", &GameplayUi::ShowPausePage)
      .method("ShowQuitPage", &GameplayUi::ShowQuitPage)
      .method("ShowLoadingPage", &GameplayUi::ShowLoadingPage)
      .method("ChangeSteer", &GameplayUi::ChangeSteer)
      .method("KeepOldCtrlType", &GameplayUi::KeepOldCtrlType);
}

// With no hub in the scene the result is false, so driving is allowed.
bool GameplayUi::PlayerDriveBlocked() {
  const GameplayUi* hub = Obj.get();
  return hub && (hub->isGamePaused || hub->IsLevelComplete || hub->IsLevelFail);
}

// Differs from the player's gate by isAiReached, which holds the rival while the player may still
// drive on.
bool GameplayUi::AiDriveBlocked() {
  const GameplayUi* hub = Obj.get();
  return hub && (hub->isGamePaused || hub->IsLevelComplete || hub->IsLevelFail || hub->isAiReached);
}

void GameplayUi::Awake() {
  Obj = this;
}

// Clears the pointer only while it still names this hub, so a newer hub that has already
// registered is kept.
void GameplayUi::OnDestroy() {
  if (Obj.get() == this) Obj = nullptr;
}

void GameplayUi::Start() {
  IsLevelFail = IsLevelComplete = isGamePaused = isAiReached = false;
  // Level 1 reads entry 0, 120 seconds; level 16 is past the 15 entries and gets 0.
  const int level = LevelSelectPage::CurrentLevel;
  // Level numbers outside the table have no limit: the clock does not run.
  GameTimer = (level >= 1 && level <= static_cast<int>(LevelTimer.size())) ? LevelTimer[static_cast<size_t>(level - 1)] : 0.f;
  // This static outlives the scene; left set by a timed-out race, it would keep Update from
  // counting.
  LevelFailPage::isTimeUP = false;
  if (eng::Text* label = GameplayTimer.get())
    if (eng::Transform* panel = label->transform()->parent()) panel->gameObject()->SetActive(Menu::isSinglePlayer);
}

void GameplayUi::Update() {
  // A limit of 0 returns here on every frame, so such a race never times out.
  if (!(GameTimer > 0.f) || !Menu::isSinglePlayer || IsLevelFail || IsLevelComplete || isGamePaused ||
      LevelFailPage::isTimeUP)
    return;
  GameTimer -= eng::Time::deltaTime;
  // Rounded up, so 59.2 seconds left shows 01:00 and 0.4 shows 00:01; the count reaches 0 only
  // when no time is left.
  const int c = static_cast<int>(std::ceil(GameTimer));
  min = c / 60;
  sec = c % 60;
  if (eng::Text* label = GameplayTimer.get()) {
    if (c != shownSeconds_) {
      std::snprintf(clockText_, sizeof clockText_, "%02d:%02d", min, sec);
      shownSeconds_ = c;
    }
    if (label->text != clockText_) label->text = clockText_;
  }
  // Tested outside the label block, so the race times out even without a clock label. The flag is
  // set before the popup opens and keeps Update idle after the pause is lifted.
  if (min <= 0 && sec <= 0) {
    LevelFailPage::isTimeUP = true;
    ShowResumePage();
  }
}

void GameplayUi::ShowResumePage() {
  if (GameplayUi* hub = Obj.get()) hub->isGamePaused = true;
  eng::Time::timeScale = 0.f;
  if (ResumePopup* p = _resumepage.get()) p->Open();
}

// The first result stands: a failed race cannot be completed, and ShowLevelFail holds the mirror
// rule. Each call opens the page, which settles the race anew, so it must be reached once per
// race.
void GameplayUi::ShowLevelComplete() {
  if (IsLevelFail) return;
  IsLevelComplete = true;
  if (LevelCompletePage* p = _levelComplete.get()) p->Open();
  if (TavroSdk* sdk = TavroSdk::Instance()) sdk->ShowInterstitial();
}

void GameplayUi::ShowLevelFail() {
  if (IsLevelComplete) return;
  IsLevelFail = true;
  if (LevelFailPage* p = _levelfial.get()) p->Open();
}

void GameplayUi::ShowPausePage() {
  if (PausePanel* p = _pausepage.get()) p->Open();
}

void GameplayUi::ShowQuitPage() {
  if (QuitLevelPopup* p = _QuitPage.get()) p->Open();
}

void GameplayUi::ShowLoadingPage() {
  if (LoadingPage* p = _loadingpage.get()) p->Open();
}

void GameplayUi::ApplyControlType(int type) {
  eng::MobileControls* mc = eng::MobileControls::Active();
  if (!mc) return;
  // The game only ever picks buttons (0) or the steering wheel (2); tilt stays off.
  mc->useTilt = false;
  mc->useSteeringWheel = type == 2;
}

// Swaps 2 and 0; another value stays as it is and is saved again.
void GameplayUi::ChangeSteer() {
  if (SteerIndex == 2) SteerIndex = 0;
  else if (SteerIndex == 0) SteerIndex = 2;
  PlayerPrefs::SetInt("ControllerType", SteerIndex);
  ApplyControlType(SteerIndex);
}

// Restores the saved choice; with nothing saved yet, the wheel (2) is used.
void GameplayUi::KeepOldCtrlType() {
  SteerIndex = PlayerPrefs::GetInt("ControllerType", 2);
  ApplyControlType(SteerIndex);
}
