// SPDX-License-Identifier: GPL-3.0-or-later
// Local time through localtime_r and mktime: the zone's rules are the C
// library's, read from TZ or /etc/localtime.
#include "ephem/LocalTime.h"

#include <cmath>
#include <ctime>

namespace ephem {

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double UnixEpochDay = 2440587.5;  // 1970-01-01 0h

std::time_t ToUnix(Instant t) {
  return static_cast<std::time_t>(
      std::llround((t.Day - UnixEpochDay) * SecondsPerDay + t.Fraction * SecondsPerDay));
}

Instant FromUnix(std::time_t seconds) {
  const double s = static_cast<double>(seconds);
  const double days = std::floor(s / SecondsPerDay);
  return Instant{UnixEpochDay + days, (s - days * SecondsPerDay) / SecondsPerDay};
}

// The local midnight `days` days after that of t's local date.
Instant Midnight(Instant t, int days) {
  const std::time_t at = ToUnix(t);
  std::tm tm{};
  localtime_r(&at, &tm);
  tm.tm_mday += days;
  tm.tm_hour = tm.tm_min = tm.tm_sec = 0;
  tm.tm_isdst = -1;  // whatever holds at that midnight
  return FromUnix(std::mktime(&tm));
}

}  // namespace

LocalClock ToLocal(Instant t) {
  const std::time_t at = ToUnix(t);
  std::tm tm{};
  localtime_r(&at, &tm);
  LocalClock c;
  c.Year = tm.tm_year + 1900;
  c.Month = tm.tm_mon + 1;
  c.Day = tm.tm_mday;
  c.Hour = tm.tm_hour;
  c.Minute = tm.tm_min;
  c.Second = tm.tm_sec;
  c.Zone = tm.tm_zone != nullptr ? tm.tm_zone : "";
  // Some C libraries (the browser's) give the zone's full name where the
  // abbreviation belongs; the read-outs then name the offset alone.
  if (c.Zone.size() > 6 || c.Zone.find(' ') != std::string::npos) c.Zone.clear();
  c.OffsetSeconds = static_cast<int>(tm.tm_gmtoff);
  return c;
}

Instant LocalDayStart(Instant t) {
  return Midnight(t, 0);
}

Instant NextLocalDayStart(Instant t) {
  return Midnight(t, 1);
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
