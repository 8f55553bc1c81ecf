// SPDX-License-Identifier: GPL-3.0-or-later
// Start of a run: title screen, the choice of mode, the parameters from the
// questions or from the parameter file named on the command line, and the
// initialisation of the simulation.
#pragma once

#include <cstdint>
#include <string>

namespace sim {

struct StartupState {
  char ModeAnswer = 0;   // "m" Moon around the Earth, "e" Earth around the Sun
  char LoopAnswer = 0;   // "j" or "J": draw the loop
  std::string BaseName;  // prefix of the snapshot files
};

extern StartupState Startup;

// The simulator's state at the program's start: the answers and the
// parameter texts the first questions propose, everything else zero, empty or off.
void ResetSimulator();
void StartSimulation();
void PrepareRun();
void ReadParameterFile();

}  // namespace sim
