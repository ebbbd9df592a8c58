/*
 * Synthesises the named sound clips from simple oscillators, envelopes and noise, and keeps them
 * in one mutex-guarded map until the process ends. Find looks a name up and, on a miss, has
 * Generate build the samples; Create puts samples made in code under a name in the same map. The
 * Codec functions turn text, dynamic values and JSON into clip pointers, all by way of Find.
 * Samples are also read by the mixer's device thread, so replacing them needs the mixer's voice
 * mutex as well as the library's own.
 */
#include "platform/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <mutex>

#include <nlohmann/json.hpp>

#include "platform/audio/Mixer.h"
#include "platform/core/Registry.h"

namespace eng {
namespace {

// Rate of the synthesised clips in samples per second. It is stored as each clip's frequency, from
// which the mixer works out its resampling step.
constexpr int kRate = 22050;
constexpr float kTau = 6.28318530718f;

// Equal temperament around note 69 at 440 Hz, doubling every 12 notes: 81 gives 880 Hz, 57 gives
// 220 Hz.
float NoteHz(int midi) { return 440.f * std::pow(2.f, (midi - 69) / 12.f); }

// Small deterministic noise so every run synthesises identical clips.
struct Noise {
  // Must not be zero: the shifts and xors would then yield zero for ever, and Next a constant -1.
  uint32_t s = 0x9e3779b9u;
  float Next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    // Dividing 0..2^32-1 by 2^31 gives 0..2, and the subtraction centres it on -1..1.
    return static_cast<float>(s) / 2147483648.f - 1.f;
  }
};

// Phase counts in cycles, as for the other waves. The distance to the nearest whole number, 0 to
// 0.5, is stretched to -1..1: phase 0 gives -1, 0.25 gives 0 and 0.5 gives 1.
float Triangle(float phase) { return 4.f * std::fabs(phase - std::floor(phase + 0.5f)) - 1.f; }
// High for the first duty part of each cycle: with duty 0.25, phase 1.2 gives 1 and 1.3 gives -1.
float Square(float phase, float duty = 0.5f) { return (phase - std::floor(phase)) < duty ? 1.f : -1.f; }
float Saw(float phase) { return 2.f * (phase - std::floor(phase)) - 1.f; }

// Attack/decay envelope of a plucked note of length len seconds at local time t.
float Pluck(float t, float len, float attack = 0.005f) {
  if (t < 0 || t >= len) return 0.f;
  float a = t < attack ? t / attack : 1.f;
  // The closing fade takes 30 ms, or half of a note shorter than 60 ms, and reaches zero at the
  // end so the note does not stop with a click.
  float release = std::min(0.03f, len * 0.5f);
  float r = t > len - release ? (len - t) / release : 1.f;
  // Scaling the decay by len makes long and short notes fall alike, to about 5% at the end before
  // the closing fade is applied.
  return a * r * std::exp(-3.f * t / len);
}

// Each chord needs at least one note, as Music reads chord[0] and takes a remainder by the chord's
// size.
struct Song {
  float bpm;
  std::vector<std::vector<int>> chords;  // one chord per bar, midi notes
  int leadWave;                           // 0 triangle, 1 square
  bool drums;
};

// Four bars of arpeggio, bass and (optionally) drums; loops seamlessly.
std::vector<float> Music(const Song& song) {
  // A bar is four beats: at 112 bpm a beat lasts about 0.536 s, so four bars make about 8.57 s or
  // some 189,000 samples.
  const float beat = 60.f / song.bpm;
  const float bar = beat * 4;
  const int bars = static_cast<int>(song.chords.size());
  const int n = static_cast<int>(bar * bars * kRate);
  std::vector<float> out(static_cast<size_t>(n), 0.f);
  Noise noise;
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kRate;
    // Rounding of t / bar near the end could give an index one past the last chord; the minimum
    // prevents that.
    int b = std::min(bars - 1, static_cast<int>(t / bar));
    const auto& chord = song.chords[static_cast<size_t>(b)];
    float inBar = t - b * bar;
    // Arpeggio in eighths.
    float eighth = beat / 2;
    int step = static_cast<int>(inBar / eighth);
    float inStep = inBar - step * eighth;
    // Walks up the chord, then repeats it an octave higher in the second half of the bar: 60, 64,
    // 67, 72 is played as 60, 64, 67, 72, 72, 76, 79, 84.
    int note = chord[static_cast<size_t>(step) % chord.size()] + 12 * ((step / 4) % 2);
    float ph = NoteHz(note) * t;
    float lead = song.leadWave == 0 ? Triangle(ph) : Square(ph, 0.25f) * 0.5f;
    float v = 0.22f * lead * Pluck(inStep, eighth);
    // Bass on every beat.
    int beatNo = static_cast<int>(inBar / beat);
    float inBeat = inBar - beatNo * beat;
    // Two octaves below the chord's first note: 60 becomes 36, about 65 Hz.
    float bassPh = NoteHz(chord[0] - 24) * t;
    v += 0.28f * Triangle(bassPh) * Pluck(inBeat, beat * 0.9f, 0.01f);
    // Soft pad: the chord's tones, sustained.
    for (int c : chord) v += 0.035f * std::sin(kTau * NoteHz(c) * t);
    if (song.drums) {
      // The kick falls on the first and third beats, sliding from 140 Hz towards 50 Hz; the snare
      // below takes the second and fourth.
      if (beatNo % 2 == 0 && inBeat < 0.15f) {  // kick: falling sine
        float f = 50.f + 90.f * std::exp(-inBeat * 30.f);
        v += 0.45f * std::sin(kTau * f * inBeat) * std::exp(-inBeat * 18.f);
      }
      float inEighth = inBar - step * eighth;
      if (inEighth < 0.04f) v += 0.08f * noise.Next() * (1.f - inEighth / 0.04f);  // hat
      if (beatNo % 2 == 1 && inBeat < 0.12f) v += 0.18f * noise.Next() * std::exp(-inBeat * 25.f);  // snare
    }
    // The parts can add up to more than full scale, while clip samples are meant to stay in -1..1.
    out[static_cast<size_t>(i)] = std::clamp(v, -1.f, 1.f);
  }
  return out;
}

// Starts a note every `each` seconds. A note rings half a step into the next one, and the last
// rings on for tail: four notes at 0.14 with tail 0.7 start at 0, 0.14, 0.28 and 0.42 s, and the
// clip ends at 1.26 s.
std::vector<float> Notes(const std::vector<int>& notes, float each, float tail) {
  const int n = static_cast<int>((each * notes.size() + tail) * kRate);
  std::vector<float> out(static_cast<size_t>(n), 0.f);
  for (int i = 0; i < n; ++i) {
    float t = static_cast<float>(i) / kRate;
    float v = 0;
    for (size_t k = 0; k < notes.size(); ++k) {
      float start = each * k;
      float len = (k + 1 == notes.size()) ? each + tail : each * 1.5f;
      float lt = t - start;
      if (lt < 0 || lt >= len) continue;
      float ph = NoteHz(notes[k]) * t;
      v += 0.35f * (0.7f * Square(ph, 0.5f) * 0.5f + 0.5f * std::sin(kTau * ph)) * Pluck(lt, len);
    }
    out[static_cast<size_t>(i)] = std::clamp(v, -1.f, 1.f);
  }
  return out;
}

// An unknown name yields an empty vector, which Find takes to mean that there is no such clip. A
// name added here also belongs in LibraryNames.
std::vector<float> Generate(const std::string& name) {
  const Song menu{112, {{60, 64, 67, 72}, {67, 71, 74, 79}, {69, 72, 76, 81}, {65, 69, 72, 77}}, 0, false};
  const Song selection{126, {{57, 60, 64, 69}, {53, 57, 60, 65}, {48, 52, 55, 60}, {55, 59, 62, 67}}, 1, false};
  const Song race{144, {{62, 65, 69, 74}, {58, 62, 65, 70}, {60, 64, 67, 72}, {57, 61, 64, 69}}, 1, true};
  if (name == "menu_music") return Music(menu);
  if (name == "selection_music") return Music(selection);
  if (name == "race_music") return Music(race);
  if (name == "level_win") return Notes({72, 76, 79, 84}, 0.14f, 0.7f);
  if (name == "level_fail") return Notes({67, 66, 65, 60}, 0.28f, 0.6f);
  if (name == "coin") return Notes({83, 88}, 0.07f, 0.25f);
  if (name == "button") {
    std::vector<float> out(static_cast<size_t>(0.06f * kRate));
    for (size_t i = 0; i < out.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      // The phase is quadratic in t, so the pitch heard falls twice as fast as the factor
      // suggests: from 1200 Hz to 480 Hz at 0.06 s.
      out[i] = 0.5f * std::sin(kTau * (1200.f - 6000.f * t) * t) * std::exp(-t * 70.f);
    }
    return out;
  }
  if (name == "shuffle") {
    // Quick blips of changing pitch, like cards being dealt.
    std::vector<float> out(static_cast<size_t>(1.2f * kRate));
    Noise noise;
    for (size_t i = 0; i < out.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      // Blip number, one every 75 ms. Multiplying by 7 modulo 9 scatters the pitches, 500, 1340,
      // 1100, 860, 620 Hz and so on, using nine different ones before repeating.
      int k = static_cast<int>(t / 0.075f);
      float lt = t - k * 0.075f;
      float f = 500.f + 120.f * static_cast<float>((k * 7) % 9);
      out[i] = (0.3f * Square(f * t) * 0.5f + 0.12f * noise.Next()) * std::exp(-lt * 45.f);
    }
    return out;
  }
  if (name == "engine") {
    // Exactly 55 cycles of 55 Hz in one second, so the loop has no seam.
    std::vector<float> out(static_cast<size_t>(kRate));
    for (size_t i = 0; i < out.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      float ph = 55.f * t;
      // The 8 Hz wobble and the 110 and 165 Hz partials also fit whole cycles into the second, as
      // the seamless loop requires.
      float rumble = 0.6f + 0.4f * std::sin(kTau * 8.f * t);
      out[i] = 0.35f * rumble * (0.6f * Saw(ph) + 0.3f * Square(ph * 2.f) + 0.2f * std::sin(kTau * ph * 3.f));
    }
    return out;
  }
  if (name == "siren") {
    std::vector<float> out(static_cast<size_t>(2 * kRate));
    float phase = 0;
    for (size_t i = 0; i < out.size(); ++i) {
      float t = static_cast<float>(i) / kRate;
      float f = t < 1.f ? 700.f : 950.f;
      // Adding up the phase step by step keeps the wave continuous when the pitch switches at one
      // second, whatever the two pitches are.
      phase += f / kRate;
      out[i] = 0.3f * Triangle(phase);
    }
    return out;
  }
  return {};
}

// The clips are held by pointer, so their addresses stay put as the map grows and the raw pointers
// handed out remain usable. The transparent comparison lets Find search with a string_view.
struct Library {
  std::mutex m;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips;
};
Library& Lib() {
  static Library* lib = new Library();  // kept to the end of the process: sources may outlive statics
  return *lib;
}

}  // namespace

// Serves for listing and for Load's error message; Find does not consult it, and clips added
// through Create do not appear.
const std::vector<std::string>& AudioClip::LibraryNames() {
  static const std::vector<std::string> names = {"menu_music", "selection_music", "race_music", "level_win",
                                                 "level_fail", "coin",            "button",     "shuffle",
                                                 "engine",     "siren"};
  return names;
}

// The lock is held during synthesis too, so two threads asking for the same new name get one clip.
// A clip already stored by Create under a library name is returned in place of the generated one.
AudioClip* AudioClip::Find(std::string_view name) {
  Library& lib = Lib();
  std::lock_guard lock(lib.m);
  if (auto it = lib.clips.find(name); it != lib.clips.end()) return it->second.get();
  std::string n(name);
  std::vector<float> s = Generate(n);
  // Returning before the map is touched means a failed lookup leaves no entry behind.
  if (s.empty()) return nullptr;
  auto clip = std::make_unique<AudioClip>();
  clip->name = n;
  clip->assetPath = "audio/" + n;
  clip->frequency = kRate;
  clip->samples = std::move(s);
  return (lib.clips[n] = std::move(clip)).get();
}

// An existing name keeps its AudioClip object and only changes its contents, so sources that point
// at it get the new samples.
AudioClip* AudioClip::Create(const std::string& name, std::vector<float> samples, int frequency) {
  Library& lib = Lib();
  std::lock_guard lock(lib.m);
  auto& slot = lib.clips[name];
  if (!slot) {
    slot = std::make_unique<AudioClip>();
    slot->name = name;
    slot->assetPath = "audio/" + name;
  }
  // Taken while the library mutex is held, so code holding the voice mutex must not call Find or
  // Create, or the two could deadlock.
  std::lock_guard device(Mixer::Get().voiceMutex());  // the device may be playing the old samples
  slot->frequency = frequency;
  slot->samples = std::move(samples);
  return slot.get();
}

// Nothing and a null object both clear the clip, and text is looked up by name. On failure out
// keeps its old value.
bool Codec<Ptr<AudioClip>>::FromValue(const Value& v, Ptr<AudioClip>& out, std::string& err) {
  if (std::holds_alternative<std::monostate>(v)) return out = nullptr, true;
  if (auto* o = std::get_if<Object*>(&v)) {
    if (!*o) return out = nullptr, true;
    if (auto* c = dynamic_cast<AudioClip*>(*o)) return out = c, true;
    err = "expected a clip, got another kind of object";
    return false;
  }
  if (auto* s = std::get_if<std::string>(&v)) return FromText(*s, out, err);
  err = "expected a clip, got " + codec::Describe(v);
  return false;
}

// The text "null" clears the clip before any lookup, so a clip of that name cannot be reached this
// way.
bool Codec<Ptr<AudioClip>>::FromText(std::string_view s, Ptr<AudioClip>& out, std::string& err) {
  if (s == "null") return out = nullptr, true;
  if (AudioClip* c = AudioClip::Find(s)) return out = c, true;
  err = "unknown clip \"" + std::string(s) + "\"";
  return false;
}

// Only a JSON null clears the clip; the string "null" is looked up as a name here, unlike in
// FromText.
bool Codec<Ptr<AudioClip>>::Load(const Json& j, Ptr<AudioClip>& out, LoadContext& ctx) {
  if (j.is_null()) return out = nullptr, true;
  if (!j.is_string()) return ctx.Fail("expected a clip name, got " + codec::KindOf(j));
  if (AudioClip* c = AudioClip::Find(j.get<std::string>())) return out = c, true;
  std::string known;
  for (auto& n : AudioClip::LibraryNames()) known += (known.empty() ? "" : ", ") + n;
  return ctx.Fail("unknown clip \"" + j.get<std::string>() + "\" (known: " + known + ")");
}

}  // namespace eng
