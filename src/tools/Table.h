// SPDX-License-Identifier: GPL-3.0-or-later
// Command-line tools that run without a window: the read-out table (the
// simulation's values as CSV), the usage text and the version.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "options/Options.h"
#include "simulator/Startup.h"

namespace sim {

// Writes the table of the model for the parameters and options (frames,
// steps, direction) to out. A write that fails leaves out failed and errno
// at the reason.
void WriteTable(const OptionsState& options, const Parameters& parameters, std::ostream& out);

// Ends a tool's output to out: flushes it and, when a write to it failed,
// says so in one line on err. Returns the exit status, 0 or 1.
int FinishOutput(std::ostream& out, std::ostream& err);

// Parses argv into Options and runs the tool it names when that needs no
// window; returns the exit status, or -1 when the program is to start its
// window.
int RunCommandLineTool(int argc, char** argv);

}  // namespace sim
