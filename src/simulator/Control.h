// SPDX-License-Identifier: GPL-3.0-or-later
// The control loop: the step procedure the display window calls on every
// timer tick. It starts a run when needed, handles the pause, waits for a
// key where the mode asks for one, carries out at most one key command and
// lets the orbit advance by one frame.
#pragma once

#include <cstdint>

#include "script/ScriptedRun.h"
#include "view/KeyTable.h"

namespace sim {

struct ControlState {
  bool Aborted = false;        // the run was abandoned; the next tick starts a new one
  bool Paused = false;         // no frame until a key is pressed
  bool WaitForKey = false;     // one frame per key (on) or per tick (off)
  bool DiscShown = false;      // the disc view stays until a key is pressed
  std::int32_t LastKey = 0;    // key code handled in the current tick
  bool LayoutPending = false;  // resized amid a frame's sub-steps: laid out at its end
};

extern ControlState Control;

void StepSimulation();
void ScreenResized();  // the screen laid out and drawn anew for the window's new size
void PauseOn();
void PauseOff();
void SetDirection(std::int32_t direction);  // +1 forwards, -1 backwards in time

// ---- Additions to the run --------------------------------------------------

// The program entry registers what its additions do in the simulation's
// control loop; a hook left empty does nothing.
struct RunAdditions {
  // The simulation's keys: the control loop takes a key only through its row.
  view::KeyTable (*Keys)() = nullptr;
  // A key that lays a picture over the screen or leaves the run's screen,
  // looked at before the disc view ends: true when taken (no frame follows).
  bool (*TakeKey)(std::int32_t key) = nullptr;
  // A further command: true when taken; the screen is redrawn with its frame.
  bool (*Command)(std::int32_t key) = nullptr;
  void (*BeginRun)(const ScriptedStart& start) = nullptr;  // a run begins, as the command line says
  void (*DrawPanels)() = nullptr;  // after a frame or a new layout: what is drawn beside the views
};

extern RunAdditions Additions;  // the start and the control loop read it
void RegisterRunAdditions(const RunAdditions& additions);

// The simulation's screen gives way to another view: the frame in progress
// ends where it stands, and nothing of the disc view or a layout is pending.
void LeaveRun();
// Back to the run another view interrupted (LeaveRun), as it was: its
// frame, its panels, running or stepping or paused.
void ResumeRun();

}  // namespace sim
