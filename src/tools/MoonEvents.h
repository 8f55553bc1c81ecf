// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's rise, upper transit and set at the observer's place as a CSV
// table for a span of UTC.
#pragma once

#include <iosfwd>

#include "options/Options.h"

namespace sim {

inline constexpr double MaxMoonEventDays = 400;

// Checks From, To and the span first, then writes "utc,event,altitude,
// azimuth": throws UsageError before the first byte when they cannot be used.
void WriteMoonEvents(const OptionsState& options, std::ostream& out);

}  // namespace sim
