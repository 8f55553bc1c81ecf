// SPDX-License-Identifier: GPL-3.0-or-later
// A model run that starts where another left off: the first frame shown
// lies a number of sub-steps from periapsis, reached by the frames of the
// run's step size, drawn as they would have been shown (trail, loop,
// read-outs) but shown only at their end; the run may go on backwards and
// begin paused. A run that kept one step size from its start is met pixel
// for pixel.
#pragma once

#include <cstdint>

#include "script/ScriptedRun.h"

namespace sim {

// The start's first frame, when the command line asks for a position, a
// pause or backwards; then the run goes on as the command line says.
void BeginAtPosition(const ScriptedStart& start);

// The position of the run now, as --at takes it [sub-steps from periapsis].
std::int64_t CurrentPosition();

}  // namespace sim
