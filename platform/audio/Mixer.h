#pragma once
// The audio mixer: keeps every playing source's state on the frame clock and, when a sound device is
// open (the player), mixes the sources into it. Headless runs and tests never open a device; the
// source state advances all the same.
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"  // before Engine.h: GameObject.h needs it complete
#include "platform/core/Engine.h"
#include "platform/core/SoleInstance.h"

namespace eng {

class AudioSource;
class AudioClip;

// The runtime makes it and joins it to its engine; Existing() is null in teardown paths.
class Mixer : public EngineModule, public SoleInstance<Mixer> {
 public:
  static constexpr const char* kServiceName = "mixer";

  // Closes the device (if open) when it goes.
  Mixer();
  ~Mixer() override;

  // Opens the default SDL audio device; false (and a silent mixer) when none opens.
  bool OpenDevice();
  void CloseDevice();
  bool deviceOpen() const { return device_ != 0; }
  int deviceRate() const { return rate_; }

  void Add(AudioSource* s);
  void Remove(AudioSource* s);
  const std::vector<AudioSource*>& sources() const { return sources_; }

  // Advances every source by the frame's real step and hands the device what to play.
  void EndFrame() override;
  void OnDestroyed(Object* o) override;
  void Clear() override;

  // Mixes frames of interleaved stereo at deviceRate() (the device callback; tests).
  void Render(float* out, int frames);
  // Held while the device reads clip samples; changing a clip's samples takes it.
  std::mutex& voiceMutex() { return voiceMutex_; }
  // Left and right gain of a source as heard now (listener volume, mute, distance, pan).
  static void Gains(const AudioSource& s, float& left, float& right);

 private:
  struct Voice {
    const AudioClip* clip = nullptr;
    double pos = 0;  // in clip samples
    double step = 1;
    float left = 0, right = 0;
    bool loop = false;
    bool done = false;
    uint32_t playCount = 0;
  };
  void SyncVoices();

  std::vector<AudioSource*> sources_;
  uint32_t device_ = 0;
  int rate_ = 44100;
  std::mutex voiceMutex_;
  std::unordered_map<uint64_t, Voice> voices_;  // by source instance id
};

}  // namespace eng
