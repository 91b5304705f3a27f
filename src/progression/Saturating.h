#pragma once
#include <limits>

/// a + b, held at the int's limits instead of wrapping: balances and counters stop at their
/// largest value.
constexpr int SaturatingAdd(int a, int b) {
  int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
