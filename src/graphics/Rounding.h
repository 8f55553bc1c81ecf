// Conversion of reals to integers as the whole system does it: the nearest
// integer, exact halves to the even neighbour. The extended type uses the
// processor's rounding to nearest, the mode the program never leaves.
#pragma once

#include <cmath>
#include <cstdint>

using Real = long double;  // 80-bit extended on x86-64

namespace graf {

namespace detail {

// Nearest integral value of v, exact halves to the even one, by truncation
// and the exact remainder v - trunc(v); |v| must be below 2^62.
template <typename F>
F RoundSmall(F v) {
  const long long whole = static_cast<long long>(v);  // towards zero
  const F rest = v - static_cast<F>(whole);           // exact
  // Without branches: the remainders of curve points are as good as random.
  const long long odd = whole & 1;
  const long long r =
      whole + (rest > F(0.5)) - (rest < F(-0.5)) + odd * ((rest == F(0.5)) - (rest == F(-0.5)));
  return r == 0 ? std::copysign(F(0), v) : static_cast<F>(r);
}

constexpr long double kSmallLimit = 4611686018427387904.0L;      // 2^62
constexpr long double kRoundingShift = 13835058055282163712.0L;  // 1.5 * 2^63

}  // namespace detail

// Nearest integral value, exact halves to the even one; NaN and infinities pass through.
inline Real RoundHalfEven(Real v) {
  if (std::fabs(v) < detail::kSmallLimit) {
    // With 64 mantissa bits, a sum near 1.5 * 2^63 keeps no fraction: the
    // addition itself rounds, without a slow conversion to an integer.
    const Real shifted = v + detail::kRoundingShift;
    const Real r = shifted - detail::kRoundingShift;
    return r == 0 ? std::copysign(Real(0), v) : r;
  }
  // v - trunc(v) is exact, so only true ties take the second branch.
  if (std::fabs(v - std::trunc(v)) != 0.5L) return std::round(v);
  return 2 * std::round(v / 2);
}

// RoundHalfEven as an integer; v must round into the range of the result.
inline std::int32_t RoundToInt(Real v) {
  // Through double, exact for these integers, and a fast conversion.
  return static_cast<std::int32_t>(static_cast<double>(RoundHalfEven(v)));
}
// The same for a double, without the detour through the extended type
// (curve points are computed in double, hundreds per shape).
inline std::int32_t RoundToInt(double v) {
  return static_cast<std::int32_t>(detail::RoundSmall(v));
}
inline long long RoundToLong(Real v) {
  return static_cast<long long>(RoundHalfEven(v));
}

}  // namespace graf
