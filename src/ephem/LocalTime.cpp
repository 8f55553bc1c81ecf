// SPDX-License-Identifier: GPL-3.0-or-later
// Local time through localtime_r and mktime: the zone's rules are the C
// library's, read from TZ or /etc/localtime.
#include "ephem/LocalTime.h"

#include <cstdlib>
#include <ctime>

namespace ephem {

namespace {

// Local time - UTC [s] at a second since 1970.
long LocalOffsetAt(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return 0;
  return local.tm_gmtoff;
}

// The local midnight `days` days after that of t's local date.
Instant Midnight(Instant t, int days) {
  const std::time_t at = static_cast<std::time_t>(ToUnixSeconds(t));
  std::tm tm{};
  localtime_r(&at, &tm);
  tm.tm_mday += days;
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  tm.tm_isdst = -1;  // whatever holds at that midnight
  return FromUnixSeconds(std::mktime(&tm));
}

}  // namespace

LocalClock ToLocal(Instant t) {
  // Within a leap second the clock shows second 60 of the minute before
  // (00:59:60 in Berlin), not the next minute's first.
  const double intoLeap = t.Fraction >= 1 ? (t.Fraction - 1) * 86400 : -1;  // [s]
  const bool leap = intoLeap >= 0 && intoLeap < 0.5;
  const std::int64_t seconds = ToUnixSeconds(intoLeap >= 0 ? Instant{t.Day + 1, 0} : t);
  const std::time_t at = static_cast<std::time_t>(seconds - (leap ? 1 : 0));
  std::tm tm{};
  localtime_r(&at, &tm);
  LocalClock c;
  c.Year = tm.tm_year + 1900;
  c.Month = tm.tm_mon + 1;
  c.Day = tm.tm_mday;
  c.Hour = tm.tm_hour;
  c.Minute = tm.tm_min;
  c.Second = tm.tm_sec + (leap ? 1 : 0);
  c.Zone = tm.tm_zone != nullptr ? tm.tm_zone : "";
  // Some C libraries (the browser's) give the zone's full name where the
  // abbreviation belongs; the read-outs then name the offset alone.
  if (c.Zone.size() > 6 || c.Zone.find(' ') != std::string::npos) c.Zone.clear();
  c.OffsetSeconds = static_cast<int>(tm.tm_gmtoff);
  return c;
}

bool LocalIsUtc(Instant t) {
  constexpr double HalfYear = 182.6;  // [days]: summer and winter time
  for (const double days : {0.0, -HalfYear, HalfYear})
    if (ToLocal(AddDays(t, days)).OffsetSeconds != 0) return false;
  return true;
}

Instant LocalDayStart(Instant t) {
  return Midnight(t, 0);
}

Instant NextLocalDayStart(Instant t) {
  return Midnight(t, 1);
}

bool GapIsSummerTime(std::int64_t wall) {
  constexpr std::int64_t Day = 86400;
  const auto summer = [](std::int64_t seconds) {
    const std::time_t at = static_cast<std::time_t>(seconds);
    std::tm tm{};
    return localtime_r(&at, &tm) != nullptr && tm.tm_isdst > 0;
  };
  return !summer(wall - Day) && summer(wall + Day);
}

std::optional<std::int64_t> UnixSecondsOfLocal(std::int64_t wall, bool& repeated) {
  tzset();  // the zone as the environment names it now
  constexpr std::int64_t Day = 86400;
  const long before = LocalOffsetAt(wall - Day), after = LocalOffsetAt(wall + Day);
  std::optional<std::int64_t> first;
  repeated = false;
  for (const long offset : {before, after}) {
    const std::int64_t utc = wall - offset;
    if (LocalOffsetAt(utc) != offset) continue;
    if (first && *first != utc) repeated = true;
    if (!first || utc < *first) first = utc;
  }
  return first;
}

std::string OffsetText(int offsetSeconds) {
  if (offsetSeconds == 0) return "UTC";
  const int minutes = std::abs(offsetSeconds) / 60;
  std::string text = offsetSeconds < 0 ? "UTC-" : "UTC+";
  text += std::to_string(minutes / 60);
  if (minutes % 60 != 0) {
    text += minutes % 60 < 10 ? ":0" : ":";
    text += std::to_string(minutes % 60);
  }
  return text;
}

}  // namespace ephem
