#pragma once
// Sound clips. There are no sound files: every clip is synthesised at first use and kept for the run,
// and scene files name clips by their name ("menu_music", "engine", ...).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Codec.h"

namespace eng {

class AudioClip : public Asset {
 public:
  std::string name;
  int frequency = 22050;       // samples per second
  std::vector<float> samples;  // mono, -1..1

  float length() const { return frequency > 0 ? static_cast<float>(samples.size()) / frequency : 0.f; }
  int sampleCount() const { return static_cast<int>(samples.size()); }

  // A clip of the generated library, nullptr when the name is unknown.
  static AudioClip* Find(std::string_view name);
  // Adds (or replaces the samples of) a named clip made in code.
  static AudioClip* Create(const std::string& name, std::vector<float> samples, int frequency);
  // Names of the generated library, in a stable order.
  static const std::vector<std::string>& LibraryNames();
};

// Clip fields are written as the clip's name: "Vehiclesound": "engine".
template <>
struct Codec<Ptr<AudioClip>> {
  static std::string Name() { return "clip"; }
  static Value ToValue(const Ptr<AudioClip>& p) { return static_cast<Object*>(p.get()); }
  static bool FromValue(const Value& v, Ptr<AudioClip>& out, std::string& err);
  static bool FromText(std::string_view s, Ptr<AudioClip>& out, std::string& err);
  static bool Load(const Json& j, Ptr<AudioClip>& out, LoadContext& ctx);
  static void Copy(Ptr<AudioClip>& d, const Ptr<AudioClip>& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const Ptr<AudioClip>&) { return {}; }
};

}  // namespace eng
