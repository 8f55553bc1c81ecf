// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's tools that need no window (the tables, chart files,
// the usage text and the version) and how their output ends.
#pragma once

#include <iosfwd>

namespace sim {

// Ends a tool's output to out: flushes it and, when a write to it failed,
// says so in one line on err. Returns the exit status, 0 or 1.
int FinishOutput(std::ostream& out, std::ostream& err);

// Parses argv into Options and runs the tool it names when that needs no
// window; returns the exit status, or -1 when the program is to start its
// window.
int RunCommandLineTool(int argc, char** argv);

}  // namespace sim
