// SPDX-License-Identifier: GPL-3.0-or-later
// The command line that shows again what the window shows now: for the
// model its parameters (as a parameter file's lines joined by semicolons,
// the last argument), the position on the orbit, the step, the pace,
// running or paused, the direction and the live disc; for the real Moon
// the instant, the place, the step, the pace, running or paused, the
// direction and zenith up. Empty while neither view runs (the title, the questions).
#pragma once

#include <string>
#include <vector>

#include "math/Mathe.h"

namespace sim {

std::vector<std::string> ViewLinkArguments();

// A step of the real-Moon view as --moon-step reads it: "10min", "3h", "7d".
std::string MoonStepArgument(Real hours);

}  // namespace sim
