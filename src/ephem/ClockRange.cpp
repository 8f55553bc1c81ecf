// SPDX-License-Identifier: GPL-3.0-or-later
#include "ephem/ClockRange.h"

#include <algorithm>

namespace ephem {

namespace {

constexpr std::int64_t Day = 86400;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

// Days from 1970-01-01 to January 1 of a proleptic Gregorian year.
std::int64_t DaysToYear(std::int64_t year) {
  const std::int64_t y = year - 1;
  return 365 * (year - 1970) + FloorDiv(y, 4) - FloorDiv(y, 100) + FloorDiv(y, 400) - 477;
}

std::int64_t YearOf(std::int64_t unixSeconds) {
  const std::int64_t days = FloorDiv(unixSeconds, Day);
  std::int64_t year = 1970 + FloorDiv(days * 400, 146097);
  while (DaysToYear(year) > days) --year;
  while (DaysToYear(year + 1) <= days) ++year;
  return year;
}

bool Leap(std::int64_t year) {
  return DaysToYear(year + 1) - DaysToYear(year) == 366;
}

int WeekdayOfNewYear(std::int64_t year) {
  return static_cast<int>(((DaysToYear(year) + 4) % 7 + 7) % 7);  // 1970-01-01 was a Thursday
}

bool Inside(std::int64_t year, std::int64_t first, std::int64_t last) {
  return DaysToYear(year) * Day >= first && DaysToYear(year + 2) * Day - 1 <= last;
}

}  // namespace

ClockShift ShiftIntoClockRange(std::int64_t unixSeconds, std::int64_t first, std::int64_t last) {
  const std::int64_t year = YearOf(unixSeconds);
  if (Inside(year, first, last)) return {};
  // Count from 1970 upwards for the past, from the range's end downwards for
  // the future: the rules nearest in time to the instant.
  const bool future = unixSeconds > last;
  std::int64_t candidate = future ? YearOf(last) : std::max<std::int64_t>(1970, YearOf(first));
  for (int step = 0; step < 400; ++step, candidate += future ? -1 : 1) {
    if (Inside(candidate, first, last) && Leap(candidate) == Leap(year) &&
        WeekdayOfNewYear(candidate) == WeekdayOfNewYear(year)) {
      return {(DaysToYear(candidate) - DaysToYear(year)) * Day, static_cast<int>(year - candidate)};
    }
  }
  return {};
}

}  // namespace ephem
