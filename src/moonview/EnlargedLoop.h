// SPDX-License-Identifier: GPL-3.0-or-later
// The loop of the disc's centre over a month, enlarged beside the disc.
#pragma once

namespace sim {

void DrawEnlargedLoop();  // the square, its axes and the loop, the instant on it

}  // namespace sim
