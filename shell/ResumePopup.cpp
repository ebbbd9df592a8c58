#include "shell/ResumePopup.h"

#include "gameplay/LevelManager.h"
#include "monetisation/AdManager.h"
#include "platform/core/Time.h"
#include "shell/GameplayUi.h"
#include "shell/LevelFailPage.h"
#include "shell/LevelSelectPage.h"

void ResumePopup::Describe(eng::TypeInfo<ResumePopup>& t) {
  t.static_field("Obj", &ResumePopup::Obj)
      .field("resumeTimer", &ResumePopup::resumeTimer)
      .field("fillamount", &ResumePopup::fillamount)
      .field("FillImage", &ResumePopup::FillImage)
      .field("Tittle", &ResumePopup::Tittle)
      .method("Open", &ResumePopup::Open)
      .method("Close", &ResumePopup::Close)
      .method("StartCountDown", &ResumePopup::StartCountDown)
      .method("CloseBtn", &ResumePopup::CloseBtn)
      .method("WatchVideo", &ResumePopup::WatchVideo)
      .method("OnResumeVideo", &ResumePopup::OnResumeVideo)
      .method("ResumeNow", &ResumePopup::ResumeNow);
}

void ResumePopup::Awake() {
  Obj = this;
  Close();
}

void ResumePopup::Open() {
  gameObject()->SetActive(true);
  // The countdown runs on game time, so the race clock alone is held (by the paused flag).
  eng::Time::timeScale = 1.f;
  InvokeRepeating("StartCountDown", 0.f, 0.01f);
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->isGamePaused = true;
  if (Tittle) Tittle->text = LevelFailPage::isTimeUP ? "TIME UP !" : "REPAIR VEHICLE NOW !";
  if (AdManager* ads = AdManager::instance.get())
    ads->RunActions(AdManager::PageType::PreLF, LevelSelectPage::CurrentLevel, 0);
}

void ResumePopup::Close() {
  gameObject()->SetActive(false);
  eng::Time::timeScale = 1.f;
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->isGamePaused = false;
}

void ResumePopup::StartCountDown() {
  fillamount -= 0.5f;
  if (fillamount > 0.f) {
    if (FillImage) FillImage->SetFillAmount(fillamount / 100.f);
    return;
  }
  CancelInvoke("StartCountDown");
  CloseBtn();
}

void ResumePopup::CloseBtn() {
  Close();
  if (GameplayUi* hub = GameplayUi::Obj.get()) hub->ShowLevelFail();
}

// The countdown keeps running while the video is asked for and shown.
void ResumePopup::WatchVideo() {
  AdManager* ads = AdManager::instance.get();
  if (!ads) return;
  eng::Ptr<ResumePopup> self(this);
  ads->ShowRewardVideoWithCallback([self](bool rewarded) {
    if (self) self->OnResumeVideo(rewarded);
  });
}

void ResumePopup::OnResumeVideo(bool isRewarded) {
  if (!isRewarded) {
    CloseBtn();
    return;
  }
  CancelInvoke("StartCountDown");
  ResumeNow();
}

void ResumePopup::ResumeNow() {
  // A resume granted from outside (the reward handler) must stop the countdown as well: left running
  // on the hidden pop-up, it would end the resumed race on the level fail page.
  CancelInvoke("StartCountDown");
  if (!(GameplayUi::GameTimer > 0.f)) {
    GameplayUi::GameTimer = resumeTimer;
    LevelFailPage::isTimeUP = false;
  }
  if (LevelManager* lm = LevelManager::Obj.get(); lm && !(lm->DamageAmount > 0.f)) {
    lm->DamageAmount = 100.f;
    lm->CheckDamag(lm->DamageAmount / 100.f);
  }
  Close();
}
