/*
 * Recomputes the mask every frame from each view's own active flag; a view that is not set counts
 * as hidden.
 */
#include "monetisation/PanelMask.h"

void PanelMask::Describe(eng::TypeInfo<PanelMask>& t) {
  t.field("popad", &PanelMask::popad)
      .field("moreGame", &PanelMask::moreGame)
      .field("quitGame", &PanelMask::quitGame)
      .field("mask", &PanelMask::mask);
}

void PanelMask::Update() {
  if (!mask) return;
  const bool shown = (popad && popad->activeSelf()) || (moreGame && moreGame->activeSelf()) ||
                     (quitGame && quitGame->activeSelf());
  mask->SetActive(shown);
}
