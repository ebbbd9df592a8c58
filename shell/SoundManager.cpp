/*
 * Switches a scene's music and effects by starting one source and stopping the one it replaces.
 * The first manager enabled registers itself in the static pointer, and Start then picks the
 * opening music from the name of the active scene. Menu and level selection music replace each
 * other, while a win or a fail ends the in-game music. Sources and objects that are not set are
 * skipped, so a scene needs to fill in only those it uses.
 */
#include "shell/SoundManager.h"
#include "GameNames.h"

#include "platform/audio/AudioListener.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

void SoundManager::Describe(eng::TypeInfo<SoundManager>& t) {
  t.static_field("staticscript_soundMgr", &staticscript_soundMgr)
      .field("audio_menu", &SoundManager::audio_menu)
      .field("audio_levelSelection", &SoundManager::audio_levelSelection)
      .field("audio_ingame", &SoundManager::audio_ingame)
      .field("audio_levelWin", &SoundManager::audio_levelWin)
      .field("audio_levelFail", &SoundManager::audio_levelFail)
      .field("audio_multi_shuffe", &SoundManager::audio_multi_shuffe)
      .field("audio_btn", &SoundManager::audio_btn)
      .field("audio_btnOpen", &SoundManager::audio_btnOpen)
      .field("audio_btnClose", &SoundManager::audio_btnClose)
      .method("MenuMusic", &SoundManager::MenuMusic)
      .method("LevelSelectionMusic", &SoundManager::LevelSelectionMusic)
      .method("InGameMusic", &SoundManager::InGameMusic)
      .method("LevelWin", &SoundManager::LevelWin)
      .method("LevelFail", &SoundManager::LevelFail)
      .method("MultiShuffleSound", &SoundManager::MultiShuffleSound)
      .method("ButtonSound", &SoundManager::ButtonSound)
      .method("ButtonSoundClose", &SoundManager::ButtonSoundClose);
}

namespace {

// These helpers fetch the raw pointer once and do nothing when it is null, which lets the methods
// below name sources that the scene left unset.
void Play(const eng::Ptr<eng::AudioSource>& s) {
  if (eng::AudioSource* src = s.get()) src->Play();
}
void Stop(const eng::Ptr<eng::AudioSource>& s) {
  if (eng::AudioSource* src = s.get()) src->Stop();
}
void Show(const eng::Ptr<eng::GameObject>& o, bool on) {
  if (eng::GameObject* obj = o.get()) obj->SetActive(on);
}
const std::string& LoadedScene() { return eng::SceneManager::GetActiveScene().name; }

}  // namespace

void SoundManager::OnEnable() {
  // A manager enabled while another is registered does not replace it; callers keep reaching the
  // first.
  if (!staticscript_soundMgr) staticscript_soundMgr = this;
}

// Clears whatever is registered: the scene's manager is going away with its scene.
void SoundManager::OnDisable() {
  if (staticscript_soundMgr) staticscript_soundMgr = nullptr;
}

void SoundManager::Start() {
  // Scenes other than these two start with no music from here.
  if (LoadedScene() == scenes::Menu.name) {
    MenuMusic();
    eng::Log::Info("KK_SOUND");
  } else if (LoadedScene() == scenes::Theme_1.name) {
    InGameMusic();
  }
}

void SoundManager::MenuMusic() {
  eng::Log::Info(eng::Cat("Musics", eng::AudioListener::volume));
  Play(audio_menu);
  Stop(audio_levelSelection);
}

void SoundManager::LevelSelectionMusic() {
  Play(audio_levelSelection);
  Stop(audio_menu);
}

void SoundManager::InGameMusic() {
  // The scene is checked again here because this is also a registered method that can be called
  // without going through Start; outside Theme_1 the call does nothing.
  if (LoadedScene() == scenes::Theme_1.name) Play(audio_ingame);
}

void SoundManager::LevelWin() {
  Play(audio_levelWin);
  Stop(audio_ingame);
}

void SoundManager::LevelFail() {
  Play(audio_levelFail);
  Stop(audio_ingame);
}

void SoundManager::MultiShuffleSound() { Play(audio_multi_shuffe); }

void SoundManager::ButtonSound() {
  Play(audio_btn);
  // The two objects swap: after this call only audio_btnClose is shown, and ButtonSoundClose turns
  // the pair back.
  Show(audio_btnOpen, false);
  Show(audio_btnClose, true);
}

void SoundManager::ButtonSoundClose() {
  Stop(audio_btn);
  Show(audio_btnOpen, true);
  Show(audio_btnClose, false);
}
