/*
 * Looks up easing curves by name and evaluates them, mostly through GLM's easing functions.
 */
#include "platform/ui/Easing.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

#include <cmath>
#include <utility>

namespace eng {

namespace {
constexpr std::pair<std::string_view, EaseType> kNames[] = {
    {"linear", EaseType::Linear},           {"spring", EaseType::Spring},
    {"easeInSine", EaseType::EaseInSine},   {"easeOutSine", EaseType::EaseOutSine},
    {"easeInOutSine", EaseType::EaseInOutSine}, {"easeOutBack", EaseType::EaseOutBack},
    {"easeOutBounce", EaseType::EaseOutBounce}, {"easeOutExpo", EaseType::EaseOutExpo},
};

// A damped spring: overshoots by about a fifth near 40 %, settles exactly on the end.
float Spring(float t) {
  // At t = 0.4 rest is 0.6, its cube 0.216 and the cosine of pi is -1, so the result is 1.216. At
  // t = 1 rest is 0, which cancels the oscillation.
  float rest = 1.f - t;
  return 1.f - rest * rest * rest * std::cos(2.5f * glm::pi<float>() * t);
}
}  // namespace

// The match is exact and case-sensitive; out keeps its value when the name is unknown.
bool EaseFromName(std::string_view name, EaseType& out) {
  for (auto& [n, e] : kNames)
    if (n == name) return out = e, true;
  return false;
}

float Ease(EaseType type, float t) {
  // Clamping first makes the ends exact for each curve and keeps progress outside 0..1 from
  // reaching the formulas.
  if (t <= 0.f) return 0.f;
  if (t >= 1.f) return 1.f;
  switch (type) {
    case EaseType::Linear: return t;
    case EaseType::Spring: return Spring(t);
    case EaseType::EaseInSine: return glm::sineEaseIn(t);
    case EaseType::EaseOutSine: return glm::sineEaseOut(t);
    case EaseType::EaseInOutSine: return glm::sineEaseInOut(t);
    case EaseType::EaseOutBack: return glm::backEaseOut(t);
    case EaseType::EaseOutBounce: return glm::bounceEaseOut(t);
    case EaseType::EaseOutExpo: return glm::exponentialEaseOut(t);
  }
  return t;
}

}  // namespace eng
