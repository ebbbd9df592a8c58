/*
 * Advances the sources once a frame and mixes the playing ones into stereo output. EndFrame moves
 * each source, then SyncVoices copies what the device needs into voices_, and Render, called on
 * SDL's audio thread, works from those voices and the clip samples without touching a source.
 * voiceMutex_ guards the voices and samples shared by the two threads; sources_ has no lock and
 * must stay with the frame thread.
 */
#include "platform/audio/Mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_set>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace eng {

Mixer::Mixer() = default;

Mixer::~Mixer() {
  CloseDevice();  // the device thread calls Render until the device is closed
}

// A source added twice is listed once; otherwise it would advance twice a frame.
void Mixer::Add(AudioSource* s) {
  if (std::find(sources_.begin(), sources_.end(), s) == sources_.end()) sources_.push_back(s);
}

void Mixer::Remove(AudioSource* s) {
  sources_.erase(std::remove(sources_.begin(), sources_.end(), s), sources_.end());
  std::lock_guard lock(voiceMutex_);
  // Erasing the voice here silences the source without waiting for the next EndFrame.
  voices_.erase(s->GetInstanceID());
}

void Mixer::OnDestroyed(Object* o) {
  if (auto* s = dynamic_cast<AudioSource*>(o)) Remove(s);
}

void Mixer::Clear() {
  sources_.clear();
  std::lock_guard lock(voiceMutex_);
  voices_.clear();
}

void Mixer::EndFrame() {
  if (!AudioListener::pause) {
    const float dt = Time::unscaledDeltaTime;
    // Advance may stop a source but never removes one, so the list is stable here.
    for (AudioSource* s : sources_) s->Advance(dt);
  }
  // Runs during a listener pause too, so that the voices receive their zero gains.
  if (device_) SyncVoices();
}

void Mixer::Gains(const AudioSource& s, float& left, float& right) {
  float g = s.mute ? 0.f : std::max(0.f, s.volume) * std::max(0.f, AudioListener::volume);
  float pan = 0.f;
  const float blend = std::clamp(s.spatialBlend, 0.f, 1.f);
  if (blend > 0.f && g > 0.f) {
    if (AudioListener* l = AudioListener::Current()) {
      Vector3 to = s.transform()->position() - l->transform()->position();
      float d = glm::length(to);
      // Keeps the far distance above the near one, so the falloff below never divides by zero.
      float lo = std::max(0.f, s.minDistance), hi = std::max(lo + 1e-3f, s.maxDistance);
      // Linear falloff: with distances 1 and 500, a source at 250.5 gets 0.5. At blend 0.5 its
      // gain is then multiplied by 0.75.
      float att = d <= lo ? 1.f : d >= hi ? 0.f : 1.f - (d - lo) / (hi - lo);
      g *= 1.f - blend + blend * att;
      // A source at the listener's own position has no direction and stays centred.
      if (d > 1e-4f) pan = blend * glm::dot(to / d, l->transform()->right());
    }
  }
  // Equal-power pan.
  const float a = (pan + 1.f) * 0.25f * 3.14159265f;
  // The root of two makes a centred source keep gain g on both sides; at pan 1 the left is 0 and
  // the right 1.41 g.
  left = g * std::cos(a) * 1.41421356f;
  right = g * std::sin(a) * 1.41421356f;
}

void Mixer::SyncVoices() {
  std::unordered_set<uint64_t> playing;
  // Collected before locking, which shortens the time the device thread may have to wait.
  for (AudioSource* s : sources_)
    if (s->isPlaying) playing.insert(s->GetInstanceID());
  std::lock_guard lock(voiceMutex_);
  std::erase_if(voices_, [&](const auto& kv) { return !playing.count(kv.first); });
  for (AudioSource* s : sources_) {
    if (!s->isPlaying || !s->clip) continue;
    const AudioClip* clip = s->clip.get();
    Voice& v = voices_[s->GetInstanceID()];
    // A new voice, a changed clip or another Play starts from the source's time. Otherwise the
    // voice keeps its own position, which Render moves at the device's pace; copying time every
    // frame would make the sound jump.
    if (v.clip != clip || v.playCount != s->playCount()) {
      v.clip = clip;
      v.playCount = s->playCount();
      v.pos = static_cast<double>(s->time) * clip->frequency;
      v.done = false;
    }
    v.loop = s->loop;
    // Clip samples per output frame: a 22050 Hz clip at pitch 1 on a 44100 Hz device steps by 0.5.
    v.step = std::fabs(s->pitch) * clip->frequency / static_cast<double>(rate_);
    float l = 0, r = 0;
    Gains(*s, l, r);
    if (AudioListener::pause) l = r = 0;
    v.left = l;
    v.right = r;
  }
}

// The buffer must hold frames * 2 floats. Voices are added onto silence, left and right
// interleaved.
void Mixer::Render(float* out, int frames) {
  std::fill(out, out + frames * 2, 0.f);
  std::lock_guard lock(voiceMutex_);
  for (auto& [id, v] : voices_) {
    if (v.done || !v.clip || v.clip->samples.empty()) continue;
    const auto& smp = v.clip->samples;
    const double n = static_cast<double>(smp.size());
    for (int i = 0; i < frames; ++i) {
      // Checked before every read, since the step may have passed the end or Create may have put
      // in a shorter clip. A finished voice stays marked done until SyncVoices restarts or erases
      // it.
      if (v.pos >= n) {
        if (!v.loop) {
          v.done = true;
          break;
        }
        v.pos = std::fmod(v.pos, n);
      }
      size_t k = static_cast<size_t>(v.pos);
      float frac = static_cast<float>(v.pos - static_cast<double>(k));
      // Blends towards the next sample; at the last one that is the first sample when looping,
      // else the last itself, so nothing is read past the end.
      float a = smp[k], b = smp[k + 1 < smp.size() ? k + 1 : (v.loop ? 0 : k)];
      float x = a + (b - a) * frac;
      out[2 * i] += x * v.left;
      out[2 * i + 1] += x * v.right;
      v.pos += v.step;
    }
  }
  for (int i = 0; i < frames * 2; ++i) out[i] = std::tanh(out[i]);  // soft clip instead of wrapping
}

namespace {
void SDLCALL AudioCallback(void* user, Uint8* stream, int len) {
  // SDL passes the length in bytes: 8192 bytes are 1024 frames of two floats.
  static_cast<Mixer*>(user)->Render(reinterpret_cast<float*>(stream), len / static_cast<int>(2 * sizeof(float)));
}
}  // namespace

bool Mixer::OpenDevice() {
  if (device_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(Cat("No audio: ", SDL_GetError(), "; sound stays silent"));
    return false;
  }
  SDL_AudioSpec want{}, have{};
  want.freq = 44100;
  want.format = AUDIO_F32SYS;
  want.channels = 2;
  want.samples = 1024;
  want.callback = AudioCallback;
  want.userdata = this;
  // Only the rate may differ from the request; the sample format and two channels stay as Render
  // writes them.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) {
    Log::Warning(Cat("No audio device: ", SDL_GetError(), "; sound stays silent"));
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  rate_ = have.freq;
  // SDL opens a device paused, so callbacks begin here, after rate_ is set.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void Mixer::CloseDevice() {
  if (!device_) return;
  // Closing waits for a running callback, so it must happen before voiceMutex_ is taken: a
  // callback waiting for that mutex would never finish.
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  std::lock_guard lock(voiceMutex_);
  voices_.clear();
}

}  // namespace eng
