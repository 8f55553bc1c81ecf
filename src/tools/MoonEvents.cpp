// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's events at a place, one line each, in time order.
#include "tools/MoonEvents.h"

#include <ostream>
#include <string>

#include "csv/CsvStyle.h"
#include "ephem/RiseSet.h"
#include "math/NumberText.h"
#include "options/MoonInstant.h"

namespace sim {

void WriteMoonEvents(const OptionsState& options, std::ostream& out) {
  const ephem::Instant from = ParseMoonInstant(options.From);
  const ephem::Instant to = ParseMoonInstant(options.To);
  RequireMoonSpanInOrder(from, to, options.From, options.To);
  const csv::CsvStyle style = csv::CsvStyleFor(options.CsvLocale).value_or(csv::CsvStyle{});
  out << csv::CsvHeader("utc,event,altitude,azimuth", style) << '\n';
  std::string row;
  ephem::ForEachMoonEvent(from, to, options.Place, [&](const ephem::MoonEvent& e) {
    // An azimuth that rounds onto 360 is written as 0.
    const double azimuth = e.Azimuth >= 359.9995 ? 0 : e.Azimuth;
    row = ephem::FormatInstant(e.At) + style.Separator + ephem::EventName(e.Kind);
    // To 0.001 degrees.
    csv::AppendCsvNumber(row, mathe::FixedText(e.Altitude, 3), style);
    csv::AppendCsvNumber(row, mathe::FixedText(azimuth, 3), style);
    row += '\n';
    out << row;
    return static_cast<bool>(out);  // a full disk or a closed pipe ends the search
  });
  out.flush();
}

}  // namespace sim
