// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen the start shows, drawn anew by the simulation's resize.
#pragma once

namespace sim {

void RedrawTitleScreen();  // the whole screen anew, for the window's size

}  // namespace sim
