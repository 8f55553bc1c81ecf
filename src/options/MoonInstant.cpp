// SPDX-License-Identifier: GPL-3.0-or-later
// Instants for the real Moon, and what is wrong with the ones it cannot use.
#include "options/MoonInstant.h"

#include <iostream>

#include "options/Options.h"
#include "platform/Translate.h"

namespace sim {

namespace {

std::string ProblemText(ephem::InstantProblem problem) {
  switch (problem) {
    case ephem::InstantProblem::NoLeapSecond:
      return platform::Tr("MoonInstant",
                          "Der Zeitpunkt %1 nennt die Sekunde 60, doch in UTC endet diese Minute "
                          "ohne Schaltsekunde.");
    case ephem::InstantProblem::LocalTimeGap:
      return platform::Tr("MoonInstant",
                          "Den Zeitpunkt %1 gibt es in der Ortszeit nicht: die Uhr springt zu "
                          "Beginn der Sommerzeit darüber hinweg.");
    case ephem::InstantProblem::LocalTimeJump:
      return platform::Tr("MoonInstant",
                          "Den Zeitpunkt %1 gibt es in der Ortszeit nicht: die Uhr springt darüber "
                          "hinweg, als ihre Zeitzone den Abstand zu UTC ändert.");
    default:
      return platform::Tr("MoonInstant",
                          "Der Zeitpunkt %1 ist kein Datum wie 2026-12-22, 2026-12-22T18:00 "
                          "(UTC, auch mit Z oder +01:00), 2026-12-22 19:00 oder 22.12.2026 19:00 "
                          "(Ortszeit).");
  }
}

}  // namespace

ephem::Instant ParseMoonInstant(const std::string& text) {
  const ephem::InstantReading reading = ephem::ReadInstant(text);
  if (!reading.At)
    throw BadValueError(platform::Arg(ProblemText(reading.Problem), {QuotedInput(text)}));
  if (!ephem::InCheckedRange(*reading.At))
    throw BadValueError(platform::Arg(
        platform::Tr("MoonTable",
                     "Der Zeitpunkt %1 liegt außerhalb von 1900-01-01 bis 2100-12-31, der "
                     "Spanne, für die die Mondbahn geprüft ist."),
        {QuotedInput(text)}));
  if (reading.Repeated)
    std::cerr << "libration: "
              << platform::Arg(platform::Tr("MoonInstant",
                                            "Die Ortszeit %1 gibt es zweimal, da die Uhr zum Ende "
                                            "der Sommerzeit zurückgestellt wird; genommen ist "
                                            "die erste, %2."),
                               {QuotedInput(text), ephem::FormatInstant(*reading.At)})
              << std::endl;
  return *reading.At;
}

void RequireMoonSpanInOrder(ephem::Instant from, ephem::Instant to, const std::string& fromText,
                            const std::string& toText) {
  if (to < from)
    throw UsageError(
        platform::Arg(platform::Tr("MoonTable", "Das Ende %1 liegt vor dem Anfang %2."),
                      {QuotedInput(toText), QuotedInput(fromText)}));
}

}  // namespace sim
