// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon reached from the running simulation and left back to it:
// F3 shows it at the present moment, in step mode, and Esc in a view
// reached so goes back to the simulation where and as it was (a view
// started on the command line keeps ending the program). In the view, "t"
// asks for the instant in the program's own question dialog.
#pragma once

#include <cstdint>

namespace sim {

struct MoonVisitState {
  bool FromSimulation = false;  // the view was opened by F3
  bool Asking = false;          // the instant's question is open: no step meanwhile
};

extern MoonVisitState MoonVisit;

void OpenMoonViewNow();  // F3 in the simulation: the real Moon of this moment
// Esc in the real-Moon view: true when it went back to the simulation,
// false when the view was started on its own (and Esc ends the program).
bool LeaveMoonView();
// "t": asks until the answer is an instant the ephemeris is checked for, in
// any form --moon reads (an empty one keeps the instant); the screen anew.
void AskMoonInstant();

}  // namespace sim
