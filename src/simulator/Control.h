// SPDX-License-Identifier: GPL-3.0-or-later
// The control loop: the step procedure the display window calls on every
// timer tick. It starts a run when needed, handles the pause, waits for a
// key where the mode asks for one, carries out at most one key command and
// lets the orbit advance by one frame.
#pragma once

#include <cstdint>

namespace sim {

struct ControlState {
  bool Aborted = false;      // the run was abandoned; the next tick starts a new one
  bool Paused = false;       // no frame until a key is pressed
  bool WaitForKey = false;   // one frame per key (on) or per tick (off)
  bool DiscShown = false;    // the disc view stays until a key is pressed
  std::int32_t LastKey = 0;  // key code handled in the current tick
};

extern ControlState Control;

// The step procedure; it also makes the simulation's resize procedure the
// window's, which lays the screen out and draws it anew for a new size.
void StepSimulation();
void PauseOn();
void PauseOff();

}  // namespace sim
