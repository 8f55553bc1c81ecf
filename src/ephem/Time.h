// Instants of civil time for the ephemeris: UTC as a day number and a
// fraction of a day of 86400 seconds (leap seconds are not counted, as on a
// computer's clock), their ISO 8601 form, steps of time, and the
// conversion to Terrestrial Time. No Qt; ERFA for the time scales.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ephem {

// ---- Types -----------------------------------------------------------------

// An instant of UTC; before 1960, where UTC is not defined, of UT.
struct Instant {
  double Day = 0;       // Julian date of the day's 0h UTC (a whole number + 0.5)
  double Fraction = 0;  // of the day, [0, 1)
  friend auto operator<=>(const Instant&, const Instant&) = default;
};

// Terrestrial Time as ERFA's two-part Julian date, kept two-part for precision.
struct TtDate {
  double Tt1 = 0, Tt2 = 0;
};

// ---- Instants ----------------------------------------------------------------

std::optional<Instant> ParseInstant(std::string_view text);  // ISO 8601, see Time.cpp
std::string FormatInstant(Instant t);  // YYYY-MM-DDTHH:MM:SSZ, to the nearest second
Instant Now();                         // the system clock
Instant AddDays(Instant t, double days);
double DaysBetween(Instant from, Instant to);  // to - from [days]

// The range the ephemeris is checked over: 1900-01-01 to 2100-12-31, whole days.
bool InCheckedRange(Instant t);

// ---- Steps -------------------------------------------------------------------

// A positive finite number with the unit "min", "h" or "d" ("30min", "0.5d") [days].
std::optional<double> ParseStep(std::string_view text);

// ---- Time scales -------------------------------------------------------------

TtDate ToTt(Instant t);  // from 1960 through ERFA's leap seconds, before by the Delta T polynomials
double DeltaT(double year);  // TT - UT [s] before 1960 (Espenak & Meeus), year as a decimal

}  // namespace ephem
