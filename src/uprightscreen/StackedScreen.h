// SPDX-License-Identifier: GPL-3.0-or-later
// Which upright layout the simulation's screen is drawn with now: set by
// each new layout of the screen, read by everything drawn on it.
#pragma once

#include "uprightscreen/UprightScreen.h"

namespace upright {

void UseStacked(const Screen& screen);  // the window is upright: its parts as screen says
void UseWide();                         // the window is wide: the parts side by side
const Screen* Stacked();                // the layout in use on an upright window, else null

}  // namespace upright
