// SPDX-License-Identifier: GPL-3.0-or-later
// An instant for the real Moon as someone typed it (an option's value, the
// answer to a question): read by the ephemeris' parser and checked against
// its range, with its problems told in the run's language.
#pragma once

#include <string>

#include "ephem/Time.h"

namespace sim {

// The instant of text within the ephemeris' checked range; throws
// BadValueError naming the text. A local time the clock shows twice is
// taken at its first showing, and a line on standard error says so.
ephem::Instant ParseMoonInstant(const std::string& text);

// Throws UsageError naming both texts when the span's end lies before its start.
void RequireMoonSpanInOrder(ephem::Instant from, ephem::Instant to, const std::string& fromText,
                            const std::string& toText);

}  // namespace sim
