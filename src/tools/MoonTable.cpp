// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's table: one row per instant from FROM to TO every STEP.
#include "tools/MoonTable.h"

#include <algorithm>
#include <cmath>
#include <ostream>

#include "csv/CsvStyle.h"
#include "ephem/Horizon.h"
#include "ephem/Moon.h"
#include "ephem/Topocentric.h"
#include "math/NumberText.h"
#include "platform/Translate.h"

namespace sim {

namespace {

const char* const MoonHeader =
    "utc,longitude,latitude,position_angle,optical_longitude,optical_latitude,"
    "physical_longitude,physical_latitude,distance_km,apparent_diameter,illuminated_fraction,"
    "bright_limb_angle";
// After those, with a place.
const char* const PlaceHeader =
    ",topocentric_longitude,topocentric_latitude,topocentric_position_angle,"
    "topocentric_distance_km,topocentric_diameter,altitude,azimuth,parallactic_angle";

constexpr int SignificantDigits = 12;
constexpr double BoundSnap = 1e-9;  // below the last digit written [degrees]

// SignificantDigits digits in fixed notation, trailing zeros kept; "." whatever the locale.
// Rounding noise around zero (an angle at the pole) is written as 0.
void WriteFixed(std::string& row, double value, const csv::CsvStyle& style) {
  if (std::fabs(value) < BoundSnap) value = 0;
  const int magnitude = value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
  const int decimals = std::clamp(SignificantDigits - 1 - magnitude, 0, 40);
  csv::AppendCsvNumber(row, mathe::FixedText(value, decimals), style);
}

// Longitudes written in (-180, 180], position angles in [0, 360), even where
// the last digit would round onto the excluded end.
double Longitude(double degrees) {
  return degrees <= -180 + BoundSnap ? 180 : degrees;
}
double PositionAngle(double degrees) {
  return degrees >= 360 - BoundSnap ? 0 : degrees;
}

// With a place, the Moon from there after the geocentric columns.
void AppendRow(std::string& row, ephem::Instant t, int decimals, const csv::CsvStyle& style,
               const ephem::Place* place) {
  const ephem::MoonState m = ephem::ComputeMoon(t);
  row += ephem::FormatInstant(t, decimals);
  for (const double v :
       {Longitude(m.Longitude), m.Latitude, PositionAngle(m.PositionAngle),
        Longitude(m.OpticalLongitude), m.OpticalLatitude, m.PhysicalLongitude, m.PhysicalLatitude,
        m.DistanceKm, m.ApparentDiameter, m.IlluminatedFraction, PositionAngle(m.BrightLimbAngle)})
    WriteFixed(row, v, style);
  if (place != nullptr) {
    const ephem::MoonState topo = ephem::ComputeMoon(t, *place);
    const ephem::SkyPosition sky = ephem::InSky(topo, *place);
    for (const double v :
         {Longitude(topo.Longitude), topo.Latitude, PositionAngle(topo.PositionAngle),
          topo.DistanceKm, topo.ApparentDiameter, sky.Altitude, PositionAngle(sky.Azimuth),
          Longitude(sky.ParallacticAngle)})
      WriteFixed(row, v, style);
  }
  row += '\n';
}

constexpr int MostSecondDecimals = 6;      // labels to the microsecond
constexpr double LongestStepDays = 73415;  // 1900-01-01 to 2101-01-01

// The decimals of the second that tell every row apart: those of FROM's
// second and of STEP, to a microsecond.
int SecondDecimals(ephem::Instant from, double stepDays) {
  const auto whole = [](double seconds, int decimals) {
    const double scaled = seconds * std::pow(10.0, decimals);
    return std::fabs(scaled - std::round(scaled)) < 1e-3;
  };
  const double stepSeconds = stepDays * 86400;
  for (int decimals = 0; decimals < MostSecondDecimals; ++decimals)
    if (whole(from.Fraction * 86400, decimals) && whole(stepSeconds, decimals) &&
        stepSeconds * std::pow(10.0, decimals) > 1 - 1e-3)
      return decimals;
  return MostSecondDecimals;
}

struct Span {
  ephem::Instant From;
  double Step = 0;  // [days]
  std::int64_t Rows = 0;
};

// FROM, STEP and the rows from FROM to TO inclusive, each read once.
Span TableSpan(const OptionsState& options) {
  const ephem::Instant from = ParseMoonInstant(options.From);
  const ephem::Instant to = ParseMoonInstant(options.To);
  const auto step = ephem::ParseStep(options.Step);
  if (!step)
    throw UsageError(platform::Arg(
        platform::Tr("MoonTable",
                     "Die Schrittweite %1 ist keine positive Zahl mit der Einheit s, min, h oder "
                     "d (etwa 30min, 1h oder 0.5d)."),
        {QuotedInput(options.Step)}));
  // Rows the labels cannot tell apart, or a step beyond every instant there is.
  if (*step * 86400 * std::pow(10.0, MostSecondDecimals) < 1 - 1e-9 || *step > LongestStepDays)
    throw UsageError(platform::Arg(
        platform::Tr("MoonTable",
                     "Die Schrittweite %1 liegt nicht zwischen einer Mikrosekunde (1e-6s) und "
                     "den 201 Jahren von 1900 bis 2100 (73415d)."),
        {QuotedInput(options.Step)}));
  RequireMoonSpanInOrder(from, to, options.From, options.To);
  // A hair of tolerance, so that 0.1d steps reach an end ten of them away.
  const double intervals = std::floor(ephem::ElapsedBetween(from, to) / *step + 1e-9);
  if (intervals + 1 > MaxMoonTableRows)
    throw UsageError(platform::Arg(
        platform::Tr("MoonTable",
                     "Von %1 bis %2 in Schritten von %3 wären es mehr als 1000000 Zeilen."),
        {QuotedInput(options.From), QuotedInput(options.To), QuotedInput(options.Step)}));
  return Span{from, *step, static_cast<std::int64_t>(intervals) + 1};
}

}  // namespace

std::int64_t MoonTableRows(const OptionsState& options) {
  return TableSpan(options).Rows;
}

void WriteMoonTable(const OptionsState& options, std::ostream& out) {
  const Span span = TableSpan(options);
  const int decimals = SecondDecimals(span.From, span.Step);
  const csv::CsvStyle style = csv::CsvStyleFor(options.CsvLocale).value_or(csv::CsvStyle{});
  const ephem::Place* place = options.PlaceText.empty() ? nullptr : &options.Place;
  std::string rows =
      csv::CsvHeader(place != nullptr ? std::string(MoonHeader) + PlaceHeader : MoonHeader, style);
  rows += '\n';
  for (std::int64_t n = 0; n < span.Rows; ++n) {
    AppendRow(rows, ephem::AddElapsed(span.From, static_cast<double>(n) * span.Step), decimals,
              style, place);
    if (rows.size() > 1 << 16) {
      out << rows;
      if (!out) return;  // the rest could not be written either; errno tells why
      rows.clear();
    }
  }
  out << rows;
  out.flush();
}

}  // namespace sim
