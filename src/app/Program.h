// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry and the command-line tools that run without a window.
#pragma once

namespace sim {

void StartModules();  // the library modules' start-up, in their order
void EnterProgram();  // start answers, windows, graphics, procedure slots
// Reads the command line into Options and runs a tool that needs no window:
// its exit status, or -1 when the window is to start.
int StartCommandLine(int argc, char** argv);
int RunProgram(int argc, char** argv);  // the whole program; returns the exit status

}  // namespace sim
