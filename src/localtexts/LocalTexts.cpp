// SPDX-License-Identifier: GPL-3.0-or-later
// Texts of the place and of local time.
#include "localtexts/LocalTexts.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "ephem/LocalTime.h"
#include "math/Mathe.h"
#include "platform/Translate.h"

namespace sim {

namespace {

std::string Fixed(double value, int decimals) {
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  return buffer;
}

// hh:mm of a clock, to the minute.
std::string HourMinute(int hour, int minute) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d:%02d", hour, minute);
  return buffer;
}

// " MEZ (UTC+1)": the zone's name, left out where it only repeats the offset.
std::string ZoneSuffix(const ephem::LocalClock& c) {
  const std::string zone = ZoneName(c.Zone);
  const std::string offset = ephem::OffsetText(c.OffsetSeconds);
  return (!zone.empty() && zone != offset ? " " + zone : std::string()) + " (" + offset + ")";
}

ephem::Instant ToMinute(ephem::Instant t) {
  return ephem::AddDays(t, 30 / 86400.0);  // shown as its minute: rounded to the nearest
}

}  // namespace

std::string PlaceText(const ephem::Place& place) {
  const std::string north = platform::TrScreen("LocalTexts", "N"),
                    south = platform::TrScreen("LocalTexts", "S");
  const std::string east = platform::TrScreen("LocalTexts", "O"),
                    west = platform::TrScreen("LocalTexts", "W");
  std::string text = Fixed(std::fabs(place.Latitude), 2) + mathe::DegreeSign + " " +
                     (place.Latitude < 0 ? south : north) + ", " +
                     Fixed(std::fabs(place.Longitude), 2) + mathe::DegreeSign + " " +
                     (place.Longitude < 0 ? west : east);
  if (place.Height != 0) text += ", " + Fixed(place.Height, 0) + " m";
  return text;
}

std::string ZoneName(const std::string& abbreviation) {
  if (abbreviation == "CET") return platform::TrScreen("LocalTexts", "MEZ");
  if (abbreviation == "CEST") return platform::TrScreen("LocalTexts", "MESZ");
  return abbreviation;
}

std::string LocalTimeText(ephem::Instant t) {
  const ephem::LocalClock c = ephem::ToLocal(t);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d %02d:%02d:%02d", c.Year, c.Month, c.Day,
                c.Hour, c.Minute, c.Second);
  return buffer + ZoneSuffix(c);
}

std::string EventTimeText(ephem::Instant t) {
  const ephem::Instant minute = ToMinute(t);
  if (ephem::LocalIsUtc(minute)) return ephem::FormatInstant(minute).substr(11, 5) + " UTC";
  const ephem::LocalClock c = ephem::ToLocal(minute);
  const std::string utc = ephem::FormatInstant(minute);
  return HourMinute(c.Hour, c.Minute) + ZoneSuffix(c) + " = " + utc.substr(11, 5) + " UTC";
}

std::string CompassText(double azimuth) {
  const std::string points = platform::TrScreen(
      "LocalTexts",
      "N NNO NO ONO O OSO SO SSO S SSW SW WSW W WNW NW NNW");  // from north through east
  std::vector<std::string> names(1);
  for (const char c : points) {
    if (c == ' ')
      names.emplace_back();
    else
      names.back() += c;
  }
  const auto index = static_cast<std::size_t>(std::lround(azimuth / 22.5)) % 16 % names.size();
  return names[index];
}

}  // namespace sim
