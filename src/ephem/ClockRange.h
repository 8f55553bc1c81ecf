// SPDX-License-Identifier: GPL-3.0-or-later
// The C library's local clock counts seconds in a time_t, which in the
// browser's build has 32 bits and ends in January 2038. An instant outside
// such a range is read at the same date and time of a year inside it that
// starts on the same weekday and has as many days: the zone's rules, which
// name weekdays of months, then fall on the same dates.
#pragma once

#include <cstdint>

namespace ephem {

struct ClockShift {
  std::int64_t Seconds = 0;  // add to the instant to land inside the range
  int Years = 0;             // add to the shifted clock's year to get the instant's
};

// No shift where the instant's year and the next lie inside [first, last].
ClockShift ShiftIntoClockRange(std::int64_t unixSeconds, std::int64_t first, std::int64_t last);

}  // namespace ephem
