// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's events at a place, one line each, in time order.
#include "tools/MoonEvents.h"

#include <ostream>
#include <string>

#include "csv/CsvStyle.h"
#include "ephem/RiseSet.h"
#include "math/NumberText.h"
#include "options/MoonInstant.h"
#include "platform/Translate.h"

namespace sim {

void WriteMoonEvents(const OptionsState& options, std::ostream& out) {
  const ephem::Instant from = ParseMoonInstant(options.From);
  const ephem::Instant to = ParseMoonInstant(options.To);
  RequireMoonSpanInOrder(from, to, options.From, options.To);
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
    // To 0.001 degrees.
    csv::AppendCsvNumber(text, mathe::FixedText(e.Altitude, 3), style);
    csv::AppendCsvNumber(text, mathe::FixedText(azimuth, 3), style);
    text += '\n';
  }
  out << text;
  out.flush();
}

}  // namespace sim
