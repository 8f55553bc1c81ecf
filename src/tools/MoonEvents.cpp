// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's events at a place, one line each, in time order.
#include "tools/MoonEvents.h"

#include <cstdio>
#include <ostream>
#include <string>

#include "csv/CsvStyle.h"
#include "ephem/RiseSet.h"
#include "platform/Translate.h"
#include "tools/MoonTable.h"

namespace sim {

namespace {

std::string Degrees(double value) {  // to 0.001 degrees, in the C locale
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.3f", value);
  return buffer;
}

}  // namespace

void WriteMoonEvents(const OptionsState& options, std::ostream& out) {
  const ephem::Instant from = ParseMoonInstant(options.From);
  const ephem::Instant to = ParseMoonInstant(options.To);
  if (to < from)
    throw UsageError(
        platform::Arg(platform::Tr("MoonTable", "Das Ende %1 liegt vor dem Anfang %2."),
                      {QuotedInput(options.To), QuotedInput(options.From)}));
  if (ephem::DaysBetween(from, to) > MaxMoonEventDays)
    throw UsageError(
        platform::Arg(platform::Tr("MoonEvents", "Von %1 bis %2 sind es mehr als 400 Tage."),
                      {QuotedInput(options.From), QuotedInput(options.To)}));
  const csv::CsvStyle style = csv::CsvStyleFor(options.CsvLocale).value_or(csv::CsvStyle{});
  std::string text = csv::CsvHeader("utc,event,altitude,azimuth", style) + '\n';
  for (const ephem::MoonEvent& e : ephem::MoonEvents(from, to, options.Place)) {
    // An azimuth that rounds onto 360 is written as 0.
    const double azimuth = e.Azimuth >= 359.9995 ? 0 : e.Azimuth;
    text += ephem::FormatInstant(e.At) + style.Separator + ephem::EventName(e.Kind);
    csv::AppendCsvNumber(text, Degrees(e.Altitude), style);
    csv::AppendCsvNumber(text, Degrees(azimuth), style);
    text += '\n';
  }
  out << text;
  out.flush();
}

}  // namespace sim
