/*
 * Copies the balance from PlayerData into the label; an unset label is skipped.
 */
#include "shell/CoinsLabel.h"

#include "platform/core/Log.h"
#include "shell/PlayerData.h"

void CoinsLabel::Describe(eng::TypeInfo<CoinsLabel>& t) { t.field("Coinstext", &CoinsLabel::Coinstext); }

void CoinsLabel::Update() {
  if (eng::Text* label = Coinstext.get()) label->text = eng::Str(PlayerData::GET_COINS());
}
