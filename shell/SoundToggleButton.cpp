/*
 * Flips the global sound flag on a click and brings the label and listener volume in line with it.
 * Enabling refreshes the label alone, while Start and a click also set the volume.
 */
#include "shell/SoundToggleButton.h"

#include "platform/audio/AudioListener.h"
#include "shell/GameGlobals.h"

void SoundToggleButton::Describe(eng::TypeInfo<SoundToggleButton>& t) {
  t.static_field("staticscript_audio", &staticscript_audio)
      .field("mText_sound", &SoundToggleButton::mText_sound)
      .method("checkButtonshow", &SoundToggleButton::checkButtonshow)
      .method("SoundClick", &SoundToggleButton::SoundClick);
}

namespace {
// The label names the action, not the state.
void Apply(SoundToggleButton& b, bool on) {
  // The label is optional; the volume is set even without one.
  if (b.mText_sound) b.mText_sound->text = on ? "SOUND OFF" : "SOUND ON";
  eng::AudioListener::volume = on ? 1.f : 0.f;
}
}  // namespace

void SoundToggleButton::OnEnable() {
  if (!staticscript_audio) staticscript_audio = this;
  checkButtonshow();
}

void SoundToggleButton::OnDisable() {
  if (staticscript_audio) staticscript_audio = nullptr;
}

void SoundToggleButton::Start() { Apply(*this, GameGlobals::sv_bsound); }

void SoundToggleButton::checkButtonshow() {
  if (mText_sound) mText_sound->text = GameGlobals::sv_bsound ? "SOUND OFF" : "SOUND ON";
}

void SoundToggleButton::SoundClick() {
  // The flag flips before Apply reads it: from true it becomes false, the label "SOUND ON" and the
  // volume 0.
  GameGlobals::sv_bsound = !GameGlobals::sv_bsound;
  Apply(*this, GameGlobals::sv_bsound);
}
