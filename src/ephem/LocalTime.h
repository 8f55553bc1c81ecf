// SPDX-License-Identifier: GPL-3.0-or-later
// An instant as the computer's local clock shows it: the C library's time
// zone (TZ or the system's), with summer time, its abbreviation and its
// offset from UTC; and a local time back to UTC.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ephem/Time.h"

namespace ephem {

struct LocalClock {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0, Second = 0;
  std::string Zone;       // the zone's abbreviation ("CET", "CEST"); may be "+03" or empty
  int OffsetSeconds = 0;  // local time - UTC
};

// To the nearest second; second 60 within a leap second.
LocalClock ToLocal(Instant t);
// The zone keeps UTC all year (TZ=UTC, an unknown TZ, Iceland).
bool LocalIsUtc(Instant t);

// The local midnight that begins the local day of t, and the next one (a
// day of 23 or 25 hours where summer time begins or ends).
Instant LocalDayStart(Instant t);
Instant NextLocalDayStart(Instant t);

// The seconds since 1970 in UTC at which the clock shows `wall` (a local
// time counted as seconds since 1970): none in the gap where summer time
// begins, the earlier of two where the hour repeats (`repeated` then true).
std::optional<std::int64_t> UnixSecondsOfLocal(std::int64_t wall, bool& repeated);
// The gap around `wall` (as above) is where summer time begins, not a
// change of the zone's offset (Kathmandu 1986, Apia 2011).
bool GapIsSummerTime(std::int64_t wall);

// "UTC+1", "UTC-3:30", "UTC" for an offset [s].
std::string OffsetText(int offsetSeconds);

}  // namespace ephem
