// SPDX-License-Identifier: GPL-3.0-or-later
// Conversion of reals to integers as the whole system does it: the nearest
// integer, exact halves to the even neighbour. Near zero the processor's
// rounding to nearest does it, the mode the program never leaves: a sum
// with a constant of 1.5 times the type's last fraction-free power of two
// keeps no fraction, so the addition itself rounds, without a slow
// conversion to an integer.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

using Real = long double;  // 80-bit extended on x86-64

namespace graf {

namespace detail {

template <typename F>
constexpr F PowerOfTwo(int n) {
  F r = 1;
  while (n-- > 0) r *= 2;
  return r;
}

// Below this magnitude the shift rounds exactly.
template <typename F>
constexpr F kShiftLimit = PowerOfTwo<F>(std::numeric_limits<F>::digits - 2);
template <typename F>
constexpr F kShift = F(1.5) * PowerOfTwo<F>(std::numeric_limits<F>::digits - 1);

template <typename F>
F ShiftRound(F v) {
  const F shifted = v + kShift<F>;
  return shifted - kShift<F>;
}

}  // namespace detail

// Nearest integral value, exact halves to the even one; NaN and infinities pass through.
inline Real RoundHalfEven(Real v) {
  if (std::fabs(v) < detail::kShiftLimit<Real>) {
    const Real r = detail::ShiftRound(v);
    return r == 0 ? std::copysign(Real(0), v) : r;  // -0.4 stays -0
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
  return static_cast<std::int32_t>(detail::ShiftRound(v));
}
inline long long RoundToLong(Real v) {
  return static_cast<long long>(RoundHalfEven(v));
}

}  // namespace graf
