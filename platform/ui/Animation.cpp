/*
 * Plays keyframes on an object's position, scale, alpha and active flag. While enabled, the
 * component is registered with the animator; Advance moves the clock, ClipTime folds it into the
 * clip by wrap mode, and Sample writes the channels. Each channel is blended only between the keys
 * that carry it, so keys may leave channels out, and a channel carried by no key is left alone on
 * the object.
 */
#include "platform/ui/Animation.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/core/Registry.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/UiAnimator.h"

namespace eng {

bool Codec<AnimationKey>::Load(const Json& j, AnimationKey& out, LoadContext& ctx) {
  if (!j.is_object()) return ctx.Fail("expected an animation key {\"time\": ..., ...}, got " + codec::KindOf(j));
  // Filled in a local key, so a failure part way leaves out untouched.
  AnimationKey k;
  if (!j.contains("time")) return ctx.Fail("an animation key needs \"time\"");
  for (auto& [name, v] : j.items()) {
    codec::PointerScope scope(ctx, name);
    bool ok = true;
    if (name == "time") {
      ok = Codec<float>::Load(v, k.time, ctx);
      if (ok && k.time < 0.f) return ctx.Fail("a key time cannot be negative");
    } else if (name == "position") {
      // The flag takes the load's result, so a channel counts as present only once its value was
      // read.
      ok = k.hasPosition = Codec<Vector3>::Load(v, k.position, ctx);
    } else if (name == "scale") {
      ok = k.hasScale = Codec<Vector3>::Load(v, k.scale, ctx);
    } else if (name == "active") {
      ok = k.hasActive = Codec<bool>::Load(v, k.active, ctx);
    } else if (name == "alpha") {
      ok = k.hasAlpha = Codec<float>::Load(v, k.alpha, ctx);
    } else {
      return ctx.Fail("unknown animation channel \"" + name + "\" (time, position, scale, active, alpha)");
    }
    if (!ok) return false;
  }
  out = k;
  return true;
}

void Animation::Describe(TypeInfo<Animation>& t) {
  t.field("keys", &Animation::keys)
      .enumeration<Animation::Wrap>("Animation.Wrap", {
          {"Once", Animation::Wrap::Once}, {"Loop", Animation::Wrap::Loop},
          {"PingPong", Animation::Wrap::PingPong}})
      .field("wrapMode", &Animation::wrapMode)
      .field("playAutomatically", &Animation::playAutomatically)
      .method("Play", &Animation::Play)
      .method("Stop", &Animation::Stop);
}

float Animation::length() const {
  float l = 0.f;
  for (auto& k : keys) l = std::max(l, k.time);
  return l;
}

namespace {

// The blend of a channel at t between the keys that carry it; false when none does.
template <class V, class Has, class Get>
bool Blend(const std::vector<AnimationKey>& keys, float t, Has has, Get get, V& out) {
  // Relies on keys listed in rising time: before ends as the last one at or under t, after as the
  // first one past it. Outside the keys the nearest value holds.
  const AnimationKey* before = nullptr;
  const AnimationKey* after = nullptr;
  for (auto& k : keys) {
    if (!has(k)) continue;
    if (k.time <= t) before = &k;
    else if (!after) after = &k;
  }
  if (!before && !after) return false;
  if (!before) out = get(*after);
  else if (!after || after->time <= before->time) out = get(*before);
  else {
    // With keys at 1 and 3 holding 10 and 20, t = 1.5 gives f = 0.25 and a value of 12.5.
    float f = (t - before->time) / (after->time - before->time);
    out = get(*before) + (get(*after) - get(*before)) * f;
  }
  return true;
}

}  // namespace

void Animation::Sample(float t) {
  Transform* tr = transform();
  Vector3 v;
  float a = 0.f;
  if (Blend(keys, t, [](auto& k) { return k.hasPosition; }, [](auto& k) { return k.position; }, v)) tr->localPosition = v;
  if (Blend(keys, t, [](auto& k) { return k.hasScale; }, [](auto& k) { return k.scale; }, v)) tr->localScale = v;
  if (Blend(keys, t, [](auto& k) { return k.hasAlpha; }, [](auto& k) { return k.alpha; }, a)) {
    // A canvas group takes the alpha alone; without one it goes to every graphic on this object,
    // not on its children.
    if (auto* g = GetComponent<CanvasGroup>()) g->alpha = a;
    else
      for (Graphic* gr : gameObject()->GetComponents<Graphic>()) gr->color.a = a;
  }
  // Last: switching the object off ends the step.
  const AnimationKey* act = nullptr;
  // Active switches in steps, without a blend: the latest key reached wins, and before the first
  // such key is reached its value already applies.
  for (auto& k : keys)
    if (k.hasActive && (k.time <= t || !act)) act = &k;
  if (act && gameObject()->activeSelf() != act->active) gameObject()->SetActive(act->active);
}

float Animation::ClipTime() const {
  float len = length();
  // Also keeps a zero length out of the fmod calls below.
  if (len <= 0.f) return 0.f;
  switch (wrapMode) {
    case Wrap::Once: return std::min(time_, len);
    // A clip of length 2 at time 5 is sampled at 1; at exactly 4 it is back at 0.
    case Wrap::Loop: return std::fmod(time_, len);
    case Wrap::PingPong: {
      // One round trip is twice the length: with length 2, time 3 is on the way back and gives 4 -
      // 3 = 1.
      float p = std::fmod(time_, 2.f * len);
      return p <= len ? p : 2.f * len - p;
    }
  }
  return time_;
}

void Animation::Play() {
  playing_ = true;
  time_ = 0.f;
  // Shows the first pose at once instead of at the next Advance.
  Sample(0.f);
}

void Animation::Stop() {
  playing_ = false;
  // Only the clock is rewound; the object keeps the pose last sampled.
  time_ = 0.f;
}

void Animation::Advance(float dt) {
  if (!playing_) return;
  time_ += dt;
  bool ends = wrapMode == Wrap::Once && time_ >= length();
  // Cleared before the final sample, which ClipTime holds at the clip's end. Sample may switch the
  // object's active state, so nothing here touches the playback state after it.
  if (ends) playing_ = false;
  Sample(ClipTime());
}

void Animation::OnEnable() {
  UiAnimator::Get().AddAnimation(this);
  if (playAutomatically) Play();
}

void Animation::OnDisable() {
  // Existing may give null, and then there is no animator to leave.
  if (UiAnimator* a = UiAnimator::Existing()) a->RemoveAnimation(this);
}
void Animation::OnDestroy() {
  if (UiAnimator* a = UiAnimator::Existing()) a->RemoveAnimation(this);
}

}  // namespace eng
