// Command-line tools that run without a window: the read-out table (the
// simulation's values as CSV), the usage text and the version.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "simulator/Options.h"

namespace sim {

// Writes the table for options (frames, steps, direction) to out; the
// parameters must be loaded into the simulation state already.
void WriteTable(const OptionsState& options, std::ostream& out);

// Parses argv into Options and runs the tool it names when that needs no
// window; returns the exit status, or -1 when the program is to start its
// window.
int RunCommandLineTool(int argc, char** argv);

}  // namespace sim
