// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon reached from the running simulation and left back to it:
// F3 shows it at the present moment, in step mode, and Esc in a view
// reached so goes back to the simulation where and as it was (a view
// started on the command line keeps ending the program). In the view, "t"
// asks for the instant in the program's own question dialog.
#pragma once

#include <cstdint>

namespace sim {

bool MoonViewFromSimulation();  // the view was opened by F3
// A question of the view is open (the instant's, the place's): no step
// meanwhile. Open while the guard lives.
bool MoonQuestionOpen();
class MoonQuestion {
 public:
  MoonQuestion();
  ~MoonQuestion();
  MoonQuestion(const MoonQuestion&) = delete;
  MoonQuestion& operator=(const MoonQuestion&) = delete;
};
void ResetMoonVisit();  // not from the simulation, no question open

// F3 in the simulation: the real Moon of this moment, a running step
// waiting frameDelay [ms], in step mode; Esc there calls back.
void OpenMoonViewNow(std::int32_t frameDelay, void (*back)());
// Esc in the real-Moon view: true when it went back to the simulation,
// false when the view was started on its own (and Esc ends the program).
bool LeaveMoonView();
// "t": asks until the answer is an instant the ephemeris is checked for, in
// any form --moon reads (an empty one keeps the instant); the screen anew.
void AskMoonInstant();

}  // namespace sim
