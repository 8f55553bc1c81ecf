// SPDX-License-Identifier: GPL-3.0-or-later
// Instants, their text forms, steps and the time scales.
#include "ephem/Time.h"

#include <erfa.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "ephem/LocalTime.h"
#include "math/NumberText.h"

namespace ephem {

namespace {

constexpr double SecondsPerDay = 86400;
constexpr double UnixEpochDay = 2440587.5;  // 1970-01-01 0h
constexpr double FirstUtcDay = 2436934.5;   // 1960-01-01 0h, where ERFA's leap-second table begins

// A cursor over the text being read.
struct Reader {
  std::string_view Text;
  std::size_t Pos = 0;

  bool AtEnd() const { return Pos == Text.size(); }
  bool Take(char c) {
    if (Pos >= Text.size() || Text[Pos] != c) return false;
    ++Pos;
    return true;
  }
  // From `least` to `most` decimal digits into value.
  bool Digits(std::size_t least, std::size_t most, int& value) {
    std::size_t n = 0;
    value = 0;
    while (n < most && Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9') {
      value = value * 10 + (Text[Pos++] - '0');
      ++n;
    }
    return n >= least;
  }
  // The fraction "." digits, if any.
  bool Fraction(double& fraction) {
    fraction = 0;
    if (!Take('.')) return true;
    double scale = 0.1;
    const std::size_t first = Pos;
    while (Pos < Text.size() && Text[Pos] >= '0' && Text[Pos] <= '9') {
      fraction += (Text[Pos++] - '0') * scale;
      scale /= 10;
    }
    return Pos > first;
  }
};

enum class Zone { Utc, Offset, Local };

// The fields of a text, before its zone is applied.
struct Fields {
  int Year = 0, Month = 0, Day = 0, Hour = 0, Minute = 0;
  double Second = 0;  // [0, 61)
  Zone In = Zone::Utc;
  long OffsetSeconds = 0;  // with Zone::Offset: local time - UTC
};

// "Z", "+HH:MM", "+HHMM" or "+HH" (or "-"); nothing leaves the zone as it is.
bool ReadOffset(Reader& r, Fields& f) {
  if (r.Take('Z')) {
    f.In = Zone::Offset;
    return true;
  }
  const bool plus = r.Take('+');
  if (!plus && !r.Take('-')) return true;
  int hours = 0, minutes = 0;
  if (!r.Digits(2, 2, hours)) return false;
  if (r.Take(':')) {
    if (!r.Digits(2, 2, minutes)) return false;
  } else if (!r.AtEnd() && !r.Digits(2, 2, minutes)) {
    return false;
  }
  if (hours > 14 || minutes > 59) return false;
  f.In = Zone::Offset;
  f.OffsetSeconds = (plus ? 1 : -1) * (hours * 3600L + minutes * 60L);
  return true;
}

// HH:MM[:SS[.fraction]] and an offset; `hourDigits` 1 lets "8:00" pass.
bool ReadTime(Reader& r, std::size_t hourDigits, Fields& f) {
  int second = 0;
  double fraction = 0;
  if (!r.Digits(hourDigits, 2, f.Hour) || !r.Take(':') || !r.Digits(2, 2, f.Minute)) return false;
  if (r.Take(':') && (!r.Digits(2, 2, second) || !r.Fraction(fraction))) return false;
  if (f.Hour > 23 || f.Minute > 59 || second > 60) return false;
  f.Second = second + fraction;
  return ReadOffset(r, f);
}

bool ReadFields(std::string_view text, Fields& f) {
  Reader r{text};
  if (text.size() > 4 && text[4] == '-') {
    // ISO: the date alone and "T" are UTC, a space is local time.
    if (!r.Digits(4, 4, f.Year) || !r.Take('-') || !r.Digits(2, 2, f.Month) || !r.Take('-') ||
        !r.Digits(2, 2, f.Day))
      return false;
    if (r.Take('T')) {
      if (!ReadTime(r, 2, f)) return false;
    } else if (r.Take(' ')) {
      f.In = Zone::Local;
      if (!ReadTime(r, 1, f)) return false;
    }
  } else {
    // German: DD.MM.YYYY, local time unless an offset follows.
    f.In = Zone::Local;
    if (!r.Digits(1, 2, f.Day) || !r.Take('.') || !r.Digits(1, 2, f.Month) || !r.Take('.') ||
        !r.Digits(4, 4, f.Year))
      return false;
    if (r.Take(' ') && !ReadTime(r, 1, f)) return false;
  }
  return r.AtEnd();
}

// ERFA's two-part UTC of an instant, whose day lasts 86401 s where a leap
// second ends it.
void ErfaUtc(Instant t, double& utc1, double& utc2) {
  int year, month, day;
  double unused;
  eraJd2cal(t.Day, 0, &year, &month, &day, &unused);
  const double seconds = t.Fraction * SecondsPerDay;
  const int hour = std::min(static_cast<int>(seconds / 3600), 23);
  const int minute = std::min(static_cast<int>((seconds - hour * 3600.0) / 60), 59);
  eraDtf2d("UTC", year, month, day, hour, minute, seconds - hour * 3600.0 - minute * 60.0, &utc1,
           &utc2);
}

// Whole days and a fraction in [0, 1).
Instant Normalized(double day, double fraction) {
  const double whole = std::floor(fraction);
  return Instant{day + whole, fraction - whole};
}

// What is left of the leap second t lies in [days]; 0 outside one.
double RestOfLeapSecond(Instant t) {
  return t.Fraction >= 1 ? 1 + 1 / SecondsPerDay - t.Fraction : 0;
}

}  // namespace

// ---- Instants ----------------------------------------------------------------

InstantReading ReadInstant(std::string_view text) {
  const auto problem = [](InstantProblem p) { return InstantReading{std::nullopt, p, false}; };
  Fields f;
  double djm0, djm;
  if (!ReadFields(text, f) || eraCal2jd(f.Year, f.Month, f.Day, &djm0, &djm) != 0)
    return problem(InstantProblem::NotAnInstant);
  // The clock's second as a whole second of the minute; a leap second is
  // the 59th and what lies beyond it.
  const int second = std::min(static_cast<int>(f.Second), 59);
  const std::int64_t wall =
      ToUnixSeconds(Instant{djm0 + djm, 0}) + f.Hour * 3600 + f.Minute * 60 + second;
  InstantReading reading;
  std::int64_t utc = wall - (f.In == Zone::Offset ? f.OffsetSeconds : 0);
  if (f.In == Zone::Local) {
    const auto local = UnixSecondsOfLocal(wall, reading.Repeated);
    if (!local)
      return problem(GapIsSummerTime(wall) ? InstantProblem::LocalTimeGap
                                           : InstantProblem::LocalTimeJump);
    utc = *local;
  }
  const std::int64_t days = utc >= 0 ? utc / 86400 : -((-utc + 86399) / 86400);
  const double secondOfDay = static_cast<double>(utc - days * 86400) + (f.Second - second);
  const Instant at{UnixEpochDay + static_cast<double>(days), secondOfDay / SecondsPerDay};
  if (f.Second >= 60) {
    // ERFA knows the leap seconds: the 60th second must lie within its UTC day.
    int year, month, day, status;
    double unused, utc1, utc2;
    eraJd2cal(at.Day, 0, &year, &month, &day, &unused);
    status = secondOfDay >= 86400
                 ? eraDtf2d("UTC", year, month, day, 23, 59, secondOfDay - 86340, &utc1, &utc2)
                 : 2;
    if (status < 0 || (status & 2) != 0) return problem(InstantProblem::NoLeapSecond);
  }
  reading.At = at;
  return reading;
}

std::optional<Instant> ParseInstant(std::string_view text) {
  return ReadInstant(text).At;
}

std::string FormatInstant(Instant t, int decimals) {
  int year, month, day, hms[4];
  const double units = std::pow(10.0, decimals);
  const double beyond = std::nearbyint((t.Fraction - 1) * SecondsPerDay * units);  // past 23:59:60
  if (t.Fraction >= 1 && beyond < units) {
    double unused;
    eraJd2cal(t.Day, 0, &year, &month, &day, &unused);
    hms[0] = 23, hms[1] = 59, hms[2] = 60, hms[3] = static_cast<int>(beyond);
  } else {
    // Days of 86400 s, as the instant counts them; "" keeps ERFA from
    // stretching the UTC days of the 1960s by their drift.
    const Instant r = t.Fraction >= 1 ? Instant{t.Day + 1, 0} : t;
    eraD2dtf("", decimals, r.Day, r.Fraction, &year, &month, &day, hms);
  }
  char buffer[64];
  int n = std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d", year, month, day,
                        hms[0], hms[1], hms[2]);
  if (decimals > 0) n += std::snprintf(buffer + n, sizeof buffer - n, ".%0*d", decimals, hms[3]);
  return std::string(buffer, static_cast<std::size_t>(n)) + 'Z';
}

std::string FormatInstant(Instant t) {
  std::string text = FormatInstant(t, 3);
  if (text.ends_with(".000Z")) return FormatInstant(t, 0);
  while (text[text.size() - 2] == '0') text.erase(text.size() - 2, 1);
  return text;
}

Instant Now() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  // Whole seconds: the read-outs show no milliseconds of the moment.
  return FromUnixSeconds(
      static_cast<std::int64_t>(std::floor(std::chrono::duration<double>(since).count())));
}

Instant AddDays(Instant t, double days) {
  if (days == 0) return t;  // an instant within a leap second stays there
  const double whole = std::floor(days);
  return Normalized(t.Day + whole, t.Fraction + (days - whole));
}

double DaysBetween(Instant from, Instant to) {
  return (to.Day - from.Day) + (to.Fraction - from.Fraction);
}

Instant AddElapsed(Instant t, double days) {
  const double rest = RestOfLeapSecond(t);
  if (rest == 0) return AddDays(t, days);
  if (days < rest) return Instant{t.Day, t.Fraction + days};
  return AddDays(Instant{t.Day + 1, 0}, days - rest);
}

double ElapsedBetween(Instant from, Instant to) {
  const double rest = RestOfLeapSecond(from);
  if (rest == 0 || to.Day == from.Day) return DaysBetween(from, to);
  return rest + DaysBetween(Instant{from.Day + 1, 0}, to);
}

std::int64_t ToUnixSeconds(Instant t) {
  return std::llround((t.Day - UnixEpochDay) * SecondsPerDay + t.Fraction * SecondsPerDay);
}

Instant FromUnixSeconds(std::int64_t seconds) {
  const double s = static_cast<double>(seconds);
  const double days = std::floor(s / SecondsPerDay);
  return Instant{UnixEpochDay + days, (s - days * SecondsPerDay) / SecondsPerDay};
}

bool InCheckedRange(Instant t) {
  constexpr double First = 2415020.5, End = 2488434.5;  // 1900-01-01 and 2101-01-01, 0h
  constexpr double LastFraction = 1 - 0.0005 / SecondsPerDay;
  return t.Day >= First && (t.Day < End - 1 || (t.Day == End - 1 && t.Fraction < LastFraction));
}

// ---- Steps -------------------------------------------------------------------

std::optional<double> ParseStep(std::string_view text) {
  struct Unit {
    std::string_view Name;
    double Days;
  };
  static constexpr Unit Units[] = {
      {"min", 1 / 1440.0}, {"s", 1 / SecondsPerDay}, {"h", 1 / 24.0}, {"d", 1}};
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
  // ERFA's UTC day is 86401 s long on a leap-second day; past the
  // leap-second table's end eraDat keeps its last value.
  double utc1, utc2, tai1, tai2, tt1, tt2;
  ErfaUtc(t, utc1, utc2);
  eraUtctai(utc1, utc2, &tai1, &tai2);
  eraTaitt(tai1, tai2, &tt1, &tt2);
  return TtDate{tt1, tt2};
}

}  // namespace ephem
