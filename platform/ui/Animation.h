#pragma once
#include <vector>

#include "platform/core/Codec.h"
#include "platform/core/Component.h"

namespace eng {

template <class T>
class TypeInfo;

// One key of an authored clip: the channels it sets at its time. Position and scale are local;
// alpha goes to the object's CanvasGroup, else to its graphics; active switches the object itself.
// In files: {"time": 0.5, "position": [0, 200, 0], "scale": [1, 1, 1], "active": true, "alpha": 0.5},
// every channel optional.
struct AnimationKey {
  float time = 0.f;
  bool hasPosition = false, hasScale = false, hasActive = false, hasAlpha = false;
  Vector3 position{0.f};
  Vector3 scale{1.f};
  bool active = true;
  float alpha = 1.f;
  bool operator==(const AnimationKey&) const = default;
};

template <>
struct Codec<AnimationKey> {
  static std::string Name() { return "animation key"; }
  static Value ToValue(const AnimationKey& k) { return k.time; }
  static bool FromValue(const Value& v, AnimationKey&, std::string& err) {
    err = "an animation key cannot be set from " + codec::Describe(v);
    return false;
  }
  static bool FromText(std::string_view, AnimationKey&, std::string& err) {
    err = "an animation key cannot be set from a text";
    return false;
  }
  static bool Load(const Json& j, AnimationKey& out, LoadContext& ctx);
  static void Copy(AnimationKey& d, const AnimationKey& s, const RefMap&) { d = s; }
  static std::vector<Value> Elements(const AnimationKey&) { return {}; }
};

// Plays an authored clip on game time. Position, scale and alpha blend linearly between the keys
// that set them; active holds the value of the last key reached. A disabled component holds still.
class Animation : public Component {
 public:
  static void Describe(TypeInfo<Animation>& t);

  enum class Wrap { Once, Loop, PingPong };

  std::vector<AnimationKey> keys;  // in time order
  Wrap wrapMode = Wrap::Once;
  bool playAutomatically = true;  // play from the start each time the component is enabled

  // From the start; the first key applies at once.
  void Play();
  // Stops where it is and rewinds.
  void Stop();
  bool isPlaying() const { return playing_; }
  float time() const { return time_; }
  float length() const;
  // Applies the clip at clip time t (0..length).
  void Sample(float t);
  // The animator's step: advances playing time by dt.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  float ClipTime() const;
  bool playing_ = false;
  float time_ = 0.f;
};

}  // namespace eng
