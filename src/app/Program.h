// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry and the command-line tools that run without a window.
#pragma once

namespace sim {

void StartModules();                    // the library modules' start-up, in their order
void EnterProgram();                    // start answers, windows, graphics, procedure slots
int RunProgram(int argc, char** argv);  // the whole program; returns the exit status

}  // namespace sim
