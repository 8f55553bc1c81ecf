// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's read-out lines below the loop.
#pragma once

namespace sim {

void DrawMoonReadouts();    // the instant, the disc's centre, the step and, from a place, the sky
void RedrawMoonStepLine();  // the step line alone, the rest of the screen as it is

}  // namespace sim
