// SPDX-License-Identifier: GPL-3.0-or-later
// The read-out table: the simulation's values as CSV.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "options/Options.h"
#include "parameters/ParameterFile.h"

namespace sim {

// Writes the table of the model for the parameters and options (frames,
// steps, direction) to out. A write that fails leaves out failed and errno
// at the reason.
void WriteTable(const OptionsState& options, const Parameters& parameters, std::ostream& out);

}  // namespace sim
