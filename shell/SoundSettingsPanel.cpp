/*
 * Keeps the sound choice as the text "true" or "false" in the preferences and derives the label
 * and the listener volume from it. A click writes the opposite text first and then runs
 * CheckSound, which reads the store again, so the store is the single source for both. Awake must
 * run once to register the panel and fill in a missing choice before anything opens it.
 */
#include "shell/SoundSettingsPanel.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Log.h"
#include "platform/prefs/PlayerPrefs.h"
#include "shell/PlayerData.h"

void SoundSettingsPanel::Describe(eng::TypeInfo<SoundSettingsPanel>& t) {
  t.static_field("Obj", &Obj)
      .field("SoundText", &SoundSettingsPanel::SoundText)
      .field("soundClosePic", &SoundSettingsPanel::soundClosePic)
      .field("SoundCloseSprite", &SoundSettingsPanel::SoundCloseSprite)
      .method("Open", &SoundSettingsPanel::Open)
      .method("Close", &SoundSettingsPanel::Close)
      .method("CheckSound", &SoundSettingsPanel::CheckSound)
      .method("OnSoundClick", &SoundSettingsPanel::OnSoundClick);
}

// The stored choice sets the volume as soon as the panel's scene loads, before it is ever shown.
void SoundSettingsPanel::Awake() {
  Obj = this;
  // Only a missing key gets the default, so an earlier choice survives. This must come before
  // CheckSound, which changes nothing for a value it does not know.
  if (!eng::PlayerPrefs::HasKey(PlayerData::ISPLAYING_SOUND)) eng::PlayerPrefs::SetString(PlayerData::ISPLAYING_SOUND, "true");
  CheckSound();
  gameObject()->SetActive(false);
}

void SoundSettingsPanel::Open() {
  gameObject()->SetActive(true);
  CheckSound();
}

void SoundSettingsPanel::Close() { gameObject()->SetActive(false); }

// Any value other than "true" or "false" is left as it is.
void SoundSettingsPanel::CheckSound() {
  const std::string stored = eng::PlayerPrefs::GetString(PlayerData::ISPLAYING_SOUND);
  if (stored == "true") {
    // The label names what a click will do, so it reads "SOUND OFF" while sound is on.
    if (SoundText) SoundText->text = "SOUND OFF";
    eng::AudioListener::volume = 1.f;
  } else if (stored == "false") {
    if (SoundText) SoundText->text = "SOUND ON";
    eng::AudioListener::volume = 0.f;
  }
}

void SoundSettingsPanel::OnSoundClick() {
  const std::string stored = eng::PlayerPrefs::GetString(PlayerData::ISPLAYING_SOUND);
  if (stored == "true") {
    eng::PlayerPrefs::SetString(PlayerData::ISPLAYING_SOUND, "false");
    eng::Log::Info("SoundClose");
    // The icon changes only on a click; CheckSound leaves it alone, so opening the panel does not
    // refresh it.
    if (soundClosePic) soundClosePic->sprite = SoundCloseSprite[0];
  } else if (stored == "false") {
    eng::PlayerPrefs::SetString(PlayerData::ISPLAYING_SOUND, "true");
    eng::Log::Info("SoundOpen");
    if (soundClosePic) soundClosePic->sprite = SoundCloseSprite[1];
  }
  CheckSound();
  eng::Log::Info("Code for OnSoundClick :::");
}
