// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's libration as a CSV table for a span of UTC (with a place,
// the Moon from there and where it stands in the sky as well), and the
// checks of the span and step it is given.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "ephem/Time.h"
#include "options/MoonInstant.h"
#include "options/Options.h"

namespace sim {

inline constexpr std::int64_t MaxMoonTableRows = 1000000;

// The rows the table would have, From and To inclusive; throws UsageError
// when From, To or Step cannot be used or the rows would be too many.
std::int64_t MoonTableRows(const OptionsState& options);

// Checks From, To and Step first, then writes the table: throws UsageError
// before the first byte when they cannot be used.
void WriteMoonTable(const OptionsState& options, std::ostream& out);

}  // namespace sim
