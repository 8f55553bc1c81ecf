// SPDX-License-Identifier: GPL-3.0-or-later
// Instants past a 32-bit clock's end (as in the browser's build) read at a
// year inside it with the same calendar: same date, weekday and zone offset
// as the full 64-bit clock gives.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "ephem/ClockRange.h"
#include "ephem/LocalTime.h"

namespace {

constexpr std::int64_t First32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Last32 = std::numeric_limits<std::int32_t>::max();

std::tm Local(std::int64_t seconds) {
  const std::time_t t = static_cast<std::time_t>(seconds);
  std::tm tm{};
  localtime_r(&t, &tm);
  return tm;
}

TEST(ClockRangeTest, ShiftedClockShowsTheSameDateWeekdayAndOffset) {
  static_assert(sizeof(std::time_t) == 8, "the reference clock needs 64 bits");
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  // Both edges of summer time in 2100 (not a leap year), a leap year, the
  // last day of a year, the first second past 32 bits, the distant future.
  for (const char* utc : {"2100-12-31T22:59:59", "2100-12-31T23:00", "2100-03-28T00:59",
                          "2100-03-28T01:00", "2100-10-31T00:59", "2100-10-31T01:00",
                          "2096-02-29T12:00", "2038-01-19T03:14:08", "2400-07-01T12:00"}) {
    const std::int64_t s = ephem::ToUnixSeconds(*ephem::ParseInstant(utc));
    const ephem::ClockShift shift = ephem::ShiftIntoClockRange(s, First32, Last32);
    const std::int64_t shifted = s + shift.Seconds;
    ASSERT_GE(shifted, First32) << utc;
    ASSERT_LE(shifted, Last32) << utc;
    const std::tm want = Local(s), got = Local(shifted);
    EXPECT_EQ(got.tm_year + shift.Years, want.tm_year) << utc;
    EXPECT_EQ(got.tm_mon, want.tm_mon) << utc;
    EXPECT_EQ(got.tm_mday, want.tm_mday) << utc;
    EXPECT_EQ(got.tm_hour, want.tm_hour) << utc;
    EXPECT_EQ(got.tm_wday, want.tm_wday) << utc;
    EXPECT_EQ(got.tm_gmtoff, want.tm_gmtoff) << utc;
  }
  // Inside the range nothing moves.
  const std::int64_t now = ephem::ToUnixSeconds(*ephem::ParseInstant("2026-12-22T19:00"));
  EXPECT_EQ(ephem::ShiftIntoClockRange(now, First32, Last32).Seconds, 0);
  unsetenv("TZ");
  tzset();
}

TEST(ClockRangeTest, LocalClockAtTheEndOf2100) {
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  const ephem::LocalClock c = ephem::ToLocal(*ephem::ParseInstant("2100-12-31T16:31:44"));
  EXPECT_EQ(c.Year, 2100);
  EXPECT_EQ(c.Month, 12);
  EXPECT_EQ(c.Day, 31);
  EXPECT_EQ(c.Hour, 17);
  EXPECT_EQ(c.Zone, "CET");
  unsetenv("TZ");
  tzset();
}

}  // namespace
