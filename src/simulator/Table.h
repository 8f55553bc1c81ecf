// Command-line tools that run without a window: the read-out table (the
// simulation's values as CSV), the usage text and the version.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>

#include "simulator/Options.h"

namespace sim {

constexpr std::int64_t SubStepsPerOrbit = 1000;  // a sub-step is a thousandth of a period

// Runs the model of the loaded parameters from periapsis as the table does:
// frames frames of steps sub-steps each; visit(frame) after the start
// (frame 0) and after every frame, with the frames and read-outs current,
// until it returns false.
void RunModel(std::int64_t frames, std::int64_t steps, bool backwards,
              const std::function<bool(std::int64_t frame)>& visit);

// Writes the table for options (frames, steps, direction) to out; the
// parameters must be loaded into the simulation state already. A write that
// fails leaves out failed and errno at the reason.
void WriteTable(const OptionsState& options, std::ostream& out);

// Ends a tool's output to out: flushes it and, when a write to it failed,
// says so in one line on err. Returns the exit status, 0 or 1.
int FinishOutput(std::ostream& out, std::ostream& err);

// Parses argv into Options and runs the tool it names when that needs no
// window; returns the exit status, or -1 when the program is to start its
// window.
int RunCommandLineTool(int argc, char** argv);

}  // namespace sim
