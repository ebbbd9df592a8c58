#pragma once
// Integer arithmetic on values read from the preference store. The store is outside input (a damaged
// or edited file), so a sum or difference stops at the ends of the range instead of overflowing.
#include <limits>

namespace saturating {

constexpr int Add(int a, int b) {
  int r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

constexpr int Sub(int a, int b) {
  int r = 0;
  if (!__builtin_sub_overflow(a, b, &r)) return r;
  return b < 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}

}  // namespace saturating
