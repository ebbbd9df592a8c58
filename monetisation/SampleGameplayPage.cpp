/*
 * Stands in for a race: it labels the level, reports it and offers two buttons that open the
 * complete or the crash pop-up. The buttons are locked in Awake and released by a timer begun in
 * Start.
 */
#include "monetisation/SampleGameplayPage.h"

#include <string>

#include "monetisation/AdManager.h"
#include "monetisation/SampleCrashContinuePopup.h"
#include "monetisation/SampleLevelCompletePopup.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

void SampleGameplayPage::Describe(eng::TypeInfo<SampleGameplayPage>& t) {
  t.field("LvlNo", &SampleGameplayPage::LvlNo)
      .static_field("CurrentLvl", &SampleGameplayPage::CurrentLvl)
      .field("LCBtn", &SampleGameplayPage::LCBtn)
      .field("LFBtn", &SampleGameplayPage::LFBtn)
      .method("EnableBtns", &SampleGameplayPage::EnableBtns)
      .method("LCClick", &SampleGameplayPage::LCClick)
      .method("LFClick", &SampleGameplayPage::LFClick);
}

void SampleGameplayPage::SetButtons(bool interactable) {
  // A button object that is unset, or that carries no Button component, is skipped.
  for (eng::GameObject* go : {LCBtn.get(), LFBtn.get()})
    if (go)
      if (auto* b = go->GetComponent<eng::Button>()) b->interactable = interactable;
}

void SampleGameplayPage::Awake() { SetButtons(false); }

void SampleGameplayPage::Start() {
  // CurrentLvl is static and survives scene loads, so the level set before loading is shown here;
  // 4 gives "Level4".
  if (LvlNo) LvlNo->text = "Level" + std::to_string(CurrentLvl);
  if (AdManager::instance) AdManager::instance->RunActions(AdManager::PageType::InGame, CurrentLvl, 0);
  // The method is looked up by its text name, so renaming EnableBtns means changing this string
  // and the one in Describe.
  Invoke("EnableBtns", 3.f);
}

void SampleGameplayPage::EnableBtns() { SetButtons(true); }

void SampleGameplayPage::LCClick() {
  if (SampleLevelCompletePopup::instance) SampleLevelCompletePopup::instance->Open();
}

void SampleGameplayPage::LFClick() {
  if (SampleCrashContinuePopup::instance) SampleCrashContinuePopup::instance->Open();
}
