// Instants, their text form, steps and the time scales.
#include "ephem/Time.h"

#include <erfa.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "math/NumberText.h"

namespace ephem {

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double UnixEpochDay = 2440587.5;  // 1970-01-01 0h
constexpr double FirstUtcDay = 2436934.5;   // 1960-01-01 0h, where ERFA's leap-second table begins

// Reads exactly `digits` decimal digits at text[pos] into value.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t digits, int& value) {
  if (pos + digits > text.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

// The fraction "." digits at text[pos], if any; advances pos past it.
bool ReadFraction(std::string_view text, std::size_t& pos, double& fraction) {
  fraction = 0;
  if (pos >= text.size() || text[pos] != '.') return true;
  std::size_t end = pos + 1;
  double scale = 0.1;
  while (end < text.size() && text[end] >= '0' && text[end] <= '9') {
    fraction += (text[end] - '0') * scale;
    scale /= 10;
    ++end;
  }
  if (end == pos + 1) return false;
  pos = end;
  return true;
}

// Whole days and a fraction in [0, 1).
Instant Normalized(double day, double fraction) {
  const double whole = std::floor(fraction);
  return Instant{day + whole, fraction - whole};
}

}  // namespace

// ---- Instants ----------------------------------------------------------------

// YYYY-MM-DD, optionally followed by THH:MM, :SS, .fraction of a second and Z.
std::optional<Instant> ParseInstant(std::string_view text) {
  int year, month, day, hour = 0, minute = 0, second = 0;
  double secondFraction = 0;
  if (!ReadDigits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' ||
      !ReadDigits(text, 5, 2, month) || text[7] != '-' || !ReadDigits(text, 8, 2, day))
    return std::nullopt;
  std::size_t pos = 10;
  if (pos < text.size() && text[pos] == 'T') {
    if (!ReadDigits(text, pos + 1, 2, hour) || pos + 3 >= text.size() || text[pos + 3] != ':' ||
        !ReadDigits(text, pos + 4, 2, minute))
      return std::nullopt;
    pos += 6;
    if (pos < text.size() && text[pos] == ':') {
      if (!ReadDigits(text, pos + 1, 2, second)) return std::nullopt;
      pos += 3;
      if (!ReadFraction(text, pos, secondFraction)) return std::nullopt;
    }
    if (pos < text.size() && text[pos] == 'Z') ++pos;
  }
  if (pos != text.size() || hour > 23 || minute > 59 || second > 59) return std::nullopt;
  double djm0, djm;
  if (eraCal2jd(year, month, day, &djm0, &djm) != 0) return std::nullopt;
  const double seconds = hour * 3600.0 + minute * 60.0 + second + secondFraction;
  return Instant{djm0 + djm, seconds / SecondsPerDay};
}

std::string FormatInstant(Instant t) {
  // Rounded to the second first, so 23:59:59.7 becomes the next day's 00:00:00.
  const Instant r = Normalized(t.Day, std::round(t.Fraction * SecondsPerDay) / SecondsPerDay);
  int year, month, day;
  double fraction;
  eraJd2cal(r.Day, 0, &year, &month, &day, &fraction);
  const long seconds = std::lround(r.Fraction * SecondsPerDay);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02ld:%02ld:%02ldZ", year, month, day,
                seconds / 3600, seconds / 60 % 60, seconds % 60);
  return buffer;
}

Instant Now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const double seconds = std::chrono::duration<double>(since).count();
  const double days = std::floor(seconds / SecondsPerDay);
  return Normalized(UnixEpochDay + days, (seconds - days * SecondsPerDay) / SecondsPerDay);
}

Instant AddDays(Instant t, double days) {
  const double whole = std::floor(days);
  return Normalized(t.Day + whole, t.Fraction + (days - whole));
}

double DaysBetween(Instant from, Instant to) {
  return (to.Day - from.Day) + (to.Fraction - from.Fraction);
}

bool InCheckedRange(Instant t) {
  constexpr double First = 2415020.5, End = 2488434.5;  // 1900-01-01 and 2101-01-01, 0h
  return t.Day >= First && t.Day < End;
}

// ---- Steps -------------------------------------------------------------------

std::optional<double> ParseStep(std::string_view text) {
  struct Unit {
    std::string_view Name;
    double Days;
  };
  static constexpr Unit Units[] = {{"min", 1 / 1440.0}, {"h", 1 / 24.0}, {"d", 1}};
  for (const Unit& unit : Units) {
    if (text.size() <= unit.Name.size() || !text.ends_with(unit.Name)) continue;
    const std::string_view number = text.substr(0, text.size() - unit.Name.size());
    double value = 0;
    if (!mathe::ParseDouble(number, value)) return std::nullopt;
    const double days = value * unit.Days;
    if (!std::isfinite(days) || !(days > 0)) return std::nullopt;
    return days;
  }
  return std::nullopt;
}

// ---- Time scales -------------------------------------------------------------

double DeltaT(double year) {
  if (year < 1920) {
    const double t = year - 1900;
    return -2.79 + t * (1.494119 + t * (-0.0598939 + t * (0.0061966 - 0.000197 * t)));
  }
  if (year < 1941) {
    const double t = year - 1920;
    return 21.20 + t * (0.84493 + t * (-0.076100 + 0.0020936 * t));
  }
  const double t = year - 1950;
  return 29.07 + t * (0.407 + t * (-1 / 233.0 + t / 2547.0));
}

TtDate ToTt(Instant t) {
  if (t.Day < FirstUtcDay) {
    const double year = 2000 + DaysBetween(Instant{2451544.5, 0.5}, t) / 365.25;
    return TtDate{t.Day, t.Fraction + DeltaT(year) / SecondsPerDay};
  }
  // eraDtf2d lays the clock time out on ERFA's UTC day, which is 86401 s
  // long on a leap-second day; status 1 (a year past the leap-second table)
  // keeps the table's last value.
  int year, month, day;
  double unused;
  eraJd2cal(t.Day, 0, &year, &month, &day, &unused);
  const double seconds = t.Fraction * SecondsPerDay;
  const int hour = static_cast<int>(seconds / 3600);
  const int minute = static_cast<int>((seconds - hour * 3600.0) / 60);
  double utc1, utc2, tai1, tai2, tt1, tt2;
  eraDtf2d("UTC", year, month, day, hour, minute, seconds - hour * 3600.0 - minute * 60.0, &utc1,
           &utc2);
  eraUtctai(utc1, utc2, &tai1, &tai2);
  eraTaitt(tai1, tai2, &tt1, &tt2);
  return TtDate{tt1, tt2};
}

}  // namespace ephem
