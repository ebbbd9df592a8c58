#pragma once
#include <cstdint>

namespace eng {

// One seedable generator for the whole game, so runs with the same seed draw the same values.
class Random {
 public:
  static void Seed(uint64_t seed);
  // Integer in [min, maxExclusive); min when the range is empty.
  static int Range(int min, int maxExclusive);
  // Float in [min, maxInclusive].
  static float Range(float min, float maxInclusive);
  static float value();  // [0, 1]
};

}  // namespace eng
