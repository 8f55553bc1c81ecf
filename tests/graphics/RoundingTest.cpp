// SPDX-License-Identifier: GPL-3.0-or-later
// Rounding to the nearest integer with exact halves to the even neighbour,
// in the extended type and in double, on both sides of the fast range.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "graphics/Rounding.h"

namespace {

TEST(Rounding, HalvesGoToTheEvenNeighbour) {
  const struct {
    long double v, expected;
  } cases[] = {
      {0.5L, 0},
      {1.5L, 2},
      {2.5L, 2},
      {-0.5L, 0},
      {-1.5L, -2},
      {-2.5L, -2},
      {2.4999999L, 2},
      {2.5000001L, 3},
      {-7.5000001L, -8},
      {1234567.5L, 1234568},
      {0.49999999999999999L, 0},
      {4611686018427387904.0L + 0.5L, 4611686018427387904.0L},
      {4611686018427387904.0L + 1.5L, 4611686018427387906.0L},
      {1e30L, 1e30L},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<double>(c.v));
    EXPECT_EQ(graf::RoundHalfEven(c.v), c.expected);
    if (std::fabs(c.v) < 1e9L) {
      EXPECT_EQ(graf::RoundToInt(c.v), static_cast<std::int32_t>(c.expected));
      EXPECT_EQ(graf::RoundToInt(static_cast<double>(c.v)), static_cast<std::int32_t>(c.expected));
    }
  }
}

TEST(Rounding, SignsAndSpecialValuesPassThrough) {
  EXPECT_TRUE(std::signbit(graf::RoundHalfEven(-0.5L)));  // as FormatReal's "-0.0" needs
  EXPECT_TRUE(std::signbit(graf::RoundHalfEven(-0.0L)));
  EXPECT_FALSE(std::signbit(graf::RoundHalfEven(0.25L)));
  EXPECT_TRUE(std::isnan(graf::RoundHalfEven(std::numeric_limits<long double>::quiet_NaN())));
  EXPECT_EQ(graf::RoundHalfEven(std::numeric_limits<long double>::infinity()),
            std::numeric_limits<long double>::infinity());
}

}  // namespace
