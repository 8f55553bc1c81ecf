// SPDX-License-Identifier: GPL-3.0-or-later
// Instants of civil time for the ephemeris: UTC as a day number and a
// fraction of a day of 86400 seconds (steps count no leap seconds, as on a
// computer's clock; an instant within a leap second is kept as one), their
// text forms as people write them, steps of time, and the conversion to
// Terrestrial Time. No Qt; ERFA for the time scales, ephem/LocalTime for
// the computer's time zone.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ephem {

// ---- Types -----------------------------------------------------------------

// An instant of UTC; before 1960, where UTC is not defined, of UT.
struct Instant {
  double Day = 0;       // Julian date of the day's 0h UTC (a whole number + 0.5)
  double Fraction = 0;  // of the day, [0, 1); [1, 1 + 1/86400) within a leap second at its end
  friend auto operator<=>(const Instant&, const Instant&) = default;
};

// Terrestrial Time as ERFA's two-part Julian date, kept two-part for precision.
struct TtDate {
  double Tt1 = 0, Tt2 = 0;
};

// ---- Instants ----------------------------------------------------------------

// Why a text is no instant.
enum class InstantProblem {
  None,
  NotAnInstant,   // none of the forms, or a day or time the calendar does not have
  NoLeapSecond,   // second 60 of a minute that no leap second ends
  LocalTimeGap,   // a local time the clock skips when summer time begins
  LocalTimeJump,  // a local time the clock skips as the zone's offset changes
};

struct InstantReading {
  std::optional<Instant> At;  // empty exactly when Problem is not None
  InstantProblem Problem = InstantProblem::None;
  bool Repeated = false;  // a local time the clock shows twice; At is the first
};

// ISO 8601 in UTC (2026-12-22, 2026-12-22T18:00, 2026-12-22T18:00:30.5Z),
// with an offset (2026-12-22T19:00+01:00, also after a space), and the
// computer's local time with its summer time: a space instead of the T
// (2026-12-22 19:00) or the German form (22.12.2026 19:00, 22.12.2026).
// Second 60 is read where a leap second ends the minute in UTC.
InstantReading ReadInstant(std::string_view text);
std::optional<Instant> ParseInstant(std::string_view text);  // At of ReadInstant

// YYYY-MM-DDTHH:MM:SSZ by ERFA's calendar, 23:59:60 within a leap second.
// Without decimals: whole seconds, or the milliseconds (trailing zeros
// dropped) where the instant has them; with decimals: that many, 0 to 9.
std::string FormatInstant(Instant t);
std::string FormatInstant(Instant t, int decimals);
Instant Now();  // the system clock, to the second
Instant AddDays(Instant t, double days);
double DaysBetween(Instant from, Instant to);  // to - from [days]
// The same, counting the rest of a leap second that t or from lies in:
// from 23:59:60.5 half a second reaches the next day's 00:00:00.
Instant AddElapsed(Instant t, double days);
double ElapsedBetween(Instant from, Instant to);  // [days]
// Seconds since 1970-01-01 0h UTC as a computer's clock counts them (to the
// nearest second), and back.
std::int64_t ToUnixSeconds(Instant t);
Instant FromUnixSeconds(std::int64_t seconds);

// The range the ephemeris is checked over: 1900-01-01 to 2100-12-31, whole
// days, ending where an instant would be written as 2101-01-01 at milliseconds.
bool InCheckedRange(Instant t);

// ---- Steps -------------------------------------------------------------------

// A positive finite number with the unit "s", "min", "h" or "d" ("30min", "0.5d") [days].
std::optional<double> ParseStep(std::string_view text);

// ---- Time scales -------------------------------------------------------------

TtDate ToTt(Instant t);  // from 1960 through ERFA's leap seconds, before by the Delta T polynomials
double DeltaT(double year);  // TT - UT [s] before 1960 (Espenak & Meeus), year as a decimal

}  // namespace ephem
