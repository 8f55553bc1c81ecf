// Conversion of reals to integers as the whole system does it: the nearest
// integer, exact halves to the even neighbour. Independent of the floating
// point rounding mode.
#pragma once

#include <cmath>
#include <cstdint>

using Real = long double;  // 80-bit extended on x86-64

namespace graf {

// Nearest integral value, exact halves to the even one; NaN and infinities pass through.
inline Real RoundHalfEven(Real v) {
  // v - trunc(v) is exact, so only true ties take the second branch.
  if (std::fabs(v - std::trunc(v)) != 0.5L) return std::round(v);
  return 2 * std::round(v / 2);
}

// RoundHalfEven as an integer; v must round into the range of the result.
inline std::int32_t RoundToInt(Real v) {
  return static_cast<std::int32_t>(RoundHalfEven(v));
}
inline long long RoundToLong(Real v) {
  return static_cast<long long>(RoundHalfEven(v));
}

}  // namespace graf
