// SPDX-License-Identifier: GPL-3.0-or-later
// Runs prepared on the command line: the window instead of full screen, a
// run that starts running at a given pace and step, ends the program after a
// number of frames, and writes every frame into a folder for a film.
#pragma once

#include <cstdint>

namespace sim {

// How every run of the program starts, also one after Esc: what the command
// line asks of it; each view applies it to its own state.
struct ScriptedStart {
  bool Running = false;     // running rather than step by step
  std::int32_t Pace = -1;   // wait per frame [ms]; -1: the view's own
  std::int64_t Steps = -1;  // sub-steps per frame; -1: the view's own
  bool Disc = false;        // the live disc shown
  bool Paused = false;      // paused after the first frame
  bool Backwards = false;   // backwards in time
  std::int64_t At = 0;      // sub-steps from periapsis before the first frame (the model's)
};

void PrepareDisplay();  // before the window exists: its kind and size, the recording folder
// After a run's initialisation: its start settings. A run of no frames ends the program here.
ScriptedStart StartScriptedRun();
void FrameShown();           // after each frame: recorded; the last one ends the program
std::int64_t FramesShown();  // frames of the animation since the display was prepared

}  // namespace sim
