// SPDX-License-Identifier: GPL-3.0-or-later
// The control loop: the step procedure the display window calls on every
// timer tick. It starts a run when needed, handles the pause, waits for a
// key where the mode asks for one, carries out at most one key command and
// lets the orbit advance by one frame.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/KernGraf.h"
#include "script/ScriptedRun.h"

namespace sim {

struct ControlState {
  bool Aborted = false;             // the run was abandoned; the next tick starts a new one
  bool Paused = false;              // no frame until a key is pressed
  bool WaitForKey = false;          // one frame per key (on) or per tick (off)
  bool DiscShown = false;           // the disc view stays until a key is pressed
  std::int32_t SnapshotNumber = 0;  // number of the next snapshot file
  std::int32_t LastKey = 0;         // key code handled in the current tick
  bool LayoutPending = false;       // resized amid a frame's sub-steps: laid out at its end
};

extern ControlState Control;

// The keys of the commands, the simulation's and the real Moon's view's.
using graf::KeyDown;
using graf::KeyEsc;
using graf::KeyF1;
using graf::KeyF2;
using graf::KeyPageDown;
using graf::KeyPageUp;
using graf::KeyUp;
enum : std::int32_t {
  KeyPlus = '+',
  KeyMinus = '-',
  KeyRunToggle = 'e',
  KeyPause = 'p',
  KeySnapshot = 's',
  KeyDisc = 'z',
  KeyF3 = graf::KeyF1 + 2,  // from the simulation to the real Moon of now
  KeyF4 = graf::KeyF1 + 3,  // the live disc on or off
  KeyAskInstant = 't',      // the real-Moon view's question for the instant
};

void StepSimulation();
void ScreenResized();  // the screen laid out and drawn anew for the window's new size
void PauseOn();
void PauseOff();

// ---- What the simulation and the real-Moon view share ------------------------

// What the commands both views take act on: the view's own pace, direction
// (of time in the real-Moon view) and mode, and the screen its snapshots save.
struct SharedControls {
  std::int32_t& FrameDelay;  // wait per frame or running step [ms]
  std::int32_t& Direction;   // +1 or -1
  bool& WaitForKey;          // one frame or step per key
  bool& Paused;
  const std::string& BaseName;  // prefix of the snapshot files
  std::int32_t MaxX, MaxY;      // the snapshot's rectangle, both corners in [pixels]
};
// Speed (the arrow keys: the wait halved down to 2 ms or doubled while it
// fits), direction, stepping or running, pause, snapshot. False for any other key.
bool ExecuteSharedKey(std::int32_t key, const SharedControls& c);
// The pause's start and end: the flag and the hint the pause leaves.
void SetPaused(bool& paused, bool on);

// ---- Additions to the run --------------------------------------------------

// The program entry registers what its additions do in the simulation's
// control loop; a hook left empty does nothing.
struct RunAdditions {
  // A key that lays a picture over the screen or leaves the run's screen,
  // looked at before the disc view ends: true when taken (no frame follows).
  bool (*TakeKey)(std::int32_t key) = nullptr;
  // A further command: true when taken; the screen is redrawn with its frame.
  bool (*Command)(std::int32_t key) = nullptr;
  void (*BeginRun)(const ScriptedStart& start) = nullptr;  // a run begins, as the command line says
  void (*DrawPanels)() = nullptr;  // after a frame or a new layout: what is drawn beside the views
};

extern RunAdditions Additions;

// The simulation's screen gives way to another view: the frame in progress
// ends where it stands, and nothing of the disc view or a layout is pending.
void LeaveRun();
// Back to the run another view interrupted (LeaveRun), as it was: its
// frame, its panels, running or stepping or paused.
void ResumeRun();

// The hint the start, the pause and Esc leave in Kern.CommandHint.
extern const char* const RunningHint;

}  // namespace sim
