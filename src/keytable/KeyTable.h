// SPDX-License-Identifier: GPL-3.0-or-later
// The key tables that F1 lays over the screen: every key of the running
// program (the simulation or the real Moon's view) and what it does, in the
// program's font and colours.
#pragma once

namespace sim {

// A white-framed black box in the middle of the screen.
void DrawKeyTable();      // the simulation's keys
void DrawMoonKeyTable();  // the real Moon's view's keys

}  // namespace sim
