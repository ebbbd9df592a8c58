#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Registry.h"

namespace eng {

// Plays one clip. Its state (playing, time, a non-looping clip ending) is kept by the mixer on the
// frame clock whether or not a sound device is open, so headless runs behave as the player does.
class AudioSource : public Component {
 public:
  static void Describe(TypeInfo<AudioSource>& t);

  Ptr<AudioClip> clip;
  bool playOnAwake = true;
  bool loop = false;
  bool mute = false;
  float volume = 1.f;
  float pitch = 1.f;
  float spatialBlend = 0.f;  // 0: heard everywhere alike; 1: fades with distance to the listener
  float minDistance = 1.f;
  float maxDistance = 500.f;
  float dopplerLevel = 1.f;  // kept; no doppler shift is applied

  // Read-only for callers: written by Play/Stop/Pause and by the mixer.
  bool isPlaying = false;
  float time = 0.f;  // playback position in seconds

  void Play();
  void Stop();
  void Pause();
  void UnPause();
  bool isPaused() const { return paused_; }

  // Moves the playback position by dt seconds of real time (the mixer, each frame).
  void Advance(float dt);
  // Bumped on every Play, so the device restarts the clip from time.
  uint32_t playCount() const { return playCount_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  bool paused_ = false;
  uint32_t playCount_ = 0;
};

}  // namespace eng
