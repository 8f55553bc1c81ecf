// SPDX-License-Identifier: GPL-3.0-or-later
// The command line's tools that need no window (the tables, chart files,
// the usage text and the version) and how their output ends.
#pragma once

#include <iosfwd>

#include "options/Options.h"

namespace sim {

// Ends a tool's output to out: flushes it and, when a write to it failed,
// says so in one line on err. Returns the exit status, 0 or 1.
int FinishOutput(std::ostream& out, std::ostream& err);

// Parses argv into options, the run's language chosen first so that its
// messages speak it; -1 when they can be used, else the exit status of the
// refusal, whose message went to standard error.
int ReadCommandLine(int argc, char** argv, OptionsState& options);
// Runs the tool options name when that needs no window; returns the exit
// status, or -1 when the program is to start its window.
int RunCommandLineTool(int argc, char** argv, const OptionsState& options);

}  // namespace sim
