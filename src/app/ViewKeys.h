// SPDX-License-Identifier: GPL-3.0-or-later
// The table of keys of each view and of each picture over a view (see
// view/KeyTable.h for a row's shape), and which of them has the keys now.
#pragma once

#include "view/KeyTable.h"

namespace sim {

view::KeyTable SimulationKeys();
// The real-Moon view's: Esc goes back to the simulation when F3 opened the
// view, and ends the program when the command line did.
view::KeyTable MoonKeys(bool fromSimulation);
view::KeyTable MoonKeys();      // as the view was opened now
view::KeyTable KeyTableKeys();  // over a view: the next key takes the table away
view::KeyTable ChartKeys();     // the same for the charts
view::KeyTable TitleKeys();     // the title and its questions: the dialog has the keys

void DrawSimulationKeyTable();  // F1 over the simulation
void DrawMoonKeyTable();        // F1 over the real Moon

// The view or picture that has the keys now, and its table.
view::ViewKeys ActiveKeys();

}  // namespace sim
