#include "monetisation/FreeCoinsVideoButton.h"

#include "monetisation/TavroSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animation.h"
#include "shell/PlayerData.h"

void FreeCoinsVideoButton::Describe(eng::TypeInfo<FreeCoinsVideoButton>& t) {
  t.field("AddCoinTip", &FreeCoinsVideoButton::AddCoinTip).method("OnClick", &FreeCoinsVideoButton::OnClick);
}

void FreeCoinsVideoButton::OnClick() {
  // The facade keeps the callback across scene loads; the video can end after this button's scene is
  // gone, and the coins are paid all the same. Only the tip needs the button.
  eng::Ptr<FreeCoinsVideoButton> self(this);
  TavroSdk::PlayVideo([self] {
    PayReward();
    if (self) self->WatchVideoSuc();
  });
}

void FreeCoinsVideoButton::PayReward() { PlayerData::ADDCOINS(kRewardCoins); }

// Runs after the coins are paid, so a problem with the tip cannot lose the reward.
void FreeCoinsVideoButton::WatchVideoSuc() { AddCoinAnimationPlay(); }

void FreeCoinsVideoButton::AddCoinAnimationPlay() {
  if (!AddCoinTip) return;
  eng::GameObject* tip = eng::Instantiate(AddCoinTip);
  if (eng::GameObject* canvas = eng::GameObject::Find("Canvas"))
    tip->transform()->SetParent(canvas->transform(), false);
  tip->transform()->localPosition = transform()->localPosition;
  if (auto* anim = tip->GetComponent<eng::Animation>()) anim->Play();
  eng::Destroy(tip, kTipSeconds);
}
