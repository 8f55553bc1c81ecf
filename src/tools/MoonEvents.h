// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's rise, upper transit and set at the observer's place as a CSV
// table for a span of UTC.
#pragma once

#include <iosfwd>

#include "options/Options.h"

namespace sim {

// Checks From and To first, then writes "utc,event,altitude,azimuth" and
// each event's row as it is found: throws UsageError before the first byte
// when they cannot be used.
void WriteMoonEvents(const OptionsState& options, std::ostream& out);

}  // namespace sim
