#pragma once
// The music and effect sources of one scene; pages reach the registered one through
// staticscript_soundMgr and call it only while it is set.
#include "platform/audio/AudioSource.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

class SoundManager : public eng::Component {
 public:
  static void Describe(eng::TypeInfo<SoundManager>& t);

  static inline eng::Ptr<SoundManager> staticscript_soundMgr;

  eng::Ptr<eng::AudioSource> audio_menu;
  eng::Ptr<eng::AudioSource> audio_levelSelection;
  eng::Ptr<eng::AudioSource> audio_ingame;
  eng::Ptr<eng::AudioSource> audio_levelWin;
  eng::Ptr<eng::AudioSource> audio_levelFail;
  eng::Ptr<eng::AudioSource> audio_multi_shuffe;
  eng::Ptr<eng::AudioSource> audio_btn;
  eng::Ptr<eng::GameObject> audio_btnOpen;
  eng::Ptr<eng::GameObject> audio_btnClose;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void MenuMusic();
  void LevelSelectionMusic();
  void InGameMusic();
  void LevelWin();
  void LevelFail();
  void MultiShuffleSound();
  void ButtonSound();
  void ButtonSoundClose();
};
