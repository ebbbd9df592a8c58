#include "monetisation/FreeCoinsVideoButton.h"

#include "monetisation/TavroSdk.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Animation.h"
#include "shell/PlayerData.h"

void FreeCoinsVideoButton::Describe(eng::TypeInfo<FreeCoinsVideoButton>& t) {
  t.field("AddCoinTip", &FreeCoinsVideoButton::AddCoinTip).method("OnClick", &FreeCoinsVideoButton::OnClick);
}
REGISTER_TYPE(FreeCoinsVideoButton)

void FreeCoinsVideoButton::OnClick() {
  eng::Ptr<FreeCoinsVideoButton> self(this);
  TavroSdk::PlayVideo([self] {
    if (self) self->WatchVideoSuc();
  });
}

void FreeCoinsVideoButton::WatchVideoSuc() {
  // Coins first: a problem with the tip must not lose the reward.
  PlayerData::ADDCOINS(kRewardCoins);
  AddCoinAnimationPlay();
}

void FreeCoinsVideoButton::AddCoinAnimationPlay() {
  if (!AddCoinTip) return;
  eng::GameObject* tip = eng::Instantiate(AddCoinTip);
  if (eng::GameObject* canvas = eng::GameObject::Find("Canvas"))
    tip->transform()->SetParent(canvas->transform(), false);
  tip->transform()->localPosition = transform()->localPosition;
  if (auto* anim = tip->GetComponent<eng::Animation>()) anim->Play();
  eng::Destroy(tip, kTipSeconds);
}
