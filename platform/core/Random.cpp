#include "platform/core/Random.h"

#include <random>

namespace eng {

namespace {
// Draws are derived from the raw 64-bit output rather than the standard distributions, whose
// algorithms differ between libraries: the same seed gives the same game everywhere.
std::mt19937_64& Gen() {
  static std::mt19937_64 g(1);
  return g;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().seed(seed); }

int Random::Range(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
  // Rejection keeps every value equally likely.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  uint64_t r;
  do r = Gen()(); while (r >= limit);
  return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float Random::value() {
  // 24 bits over 2^24 - 1 steps reaches both 0 and 1 exactly.
  return static_cast<float>(Gen()() >> 40) / 16777215.f;
}

float Random::Range(float min, float maxInclusive) { return min + (maxInclusive - min) * value(); }

}  // namespace eng
