// SPDX-License-Identifier: GPL-3.0-or-later
// The title screen the start shows, drawn anew by the simulation's resize.
#pragma once

namespace sim {

extern bool TitleShown;    // the title screen is up until the run is initialised
void RedrawTitleScreen();  // the whole screen anew, for the window's size

}  // namespace sim
