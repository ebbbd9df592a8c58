/*
 * Keeps the playback state of one source: playing, paused or stopped, with a position in seconds.
 * Play, Stop, Pause and UnPause switch the state, while the mixer's EndFrame moves the position
 * through Advance. Enabling joins the source to the mixer and disabling takes it out; the mixer
 * reads isPlaying, time and playCount to drive its device voices.
 */
#include "platform/audio/AudioSource.h"

#include <cmath>

#include "platform/audio/Mixer.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace eng {

void AudioSource::Describe(TypeInfo<AudioSource>& t) {
  t.field("clip", &AudioSource::clip)
      .field("playOnAwake", &AudioSource::playOnAwake)
      .field("loop", &AudioSource::loop)
      .field("mute", &AudioSource::mute)
      .field("volume", &AudioSource::volume)
      .field("pitch", &AudioSource::pitch)
      .field("spatialBlend", &AudioSource::spatialBlend)
      .field("minDistance", &AudioSource::minDistance)
      .field("maxDistance", &AudioSource::maxDistance)
      .field("dopplerLevel", &AudioSource::dopplerLevel)
      .field("isPlaying", &AudioSource::isPlaying)
      .field("time", &AudioSource::time)
      .method("Play", &AudioSource::Play)
      .method("Stop", &AudioSource::Stop)
      .method("Pause", &AudioSource::Pause)
      .method("UnPause", &AudioSource::UnPause);
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Warning(Cat("Can not play a disabled audio source (", name(), ")"));
    return;
  }
  paused_ = false;
  time = 0.f;
  // With no clip or an empty one the source stays stopped.
  isPlaying = clip != nullptr && clip->sampleCount() > 0;
  ++playCount_;
}

void AudioSource::Stop() {
  isPlaying = false;
  paused_ = false;
  time = 0.f;
}

// Keeps time, so UnPause carries on from the same position; Stop clears both.
void AudioSource::Pause() {
  if (!isPlaying) return;
  isPlaying = false;
  paused_ = true;
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  isPlaying = clip != nullptr;
}

void AudioSource::Advance(float dt) {
  if (!isPlaying) return;
  // The clip may have been cleared or emptied while playing.
  if (!clip || clip->length() <= 0.f) {
    Stop();
    return;
  }
  const float len = clip->length();
  // A negative pitch moves forwards at the same speed, as it does in the mixer's voice step.
  time += dt * std::fabs(pitch);
  if (time >= len) {
    // The overshoot carries into the next round: in a 2 s clip, 1.9 s plus 0.3 s lands at 0.2 s.
    if (loop)
      time = std::fmod(time, len);
    else
      Stop();
  }
}

void AudioSource::OnEnable() {
  Mixer::Get().Add(this);
  if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
  Stop();
  // Existing is used because the mixer may already be gone during teardown.
  if (Mixer* m = Mixer::Existing()) m->Remove(this);
}

void AudioSource::OnDestroy() {
  if (Mixer* m = Mixer::Existing()) m->Remove(this);
}

}  // namespace eng
