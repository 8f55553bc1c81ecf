// Runs prepared on the command line: the window instead of full screen, a
// run that starts running at a given pace and step, ends the program after a
// number of frames, and writes every frame into a folder for a film.
#pragma once

#include <cstdint>

namespace sim {

struct ScriptState {
  std::int64_t FramesShown = 0;  // frames of the animation since the program started
};

extern ScriptState Script;

void PrepareDisplay();    // before the window exists: its kind and size, the recording folder
void StartScriptedRun();  // after a run's initialisation: running, pace, sub-steps
void FrameShown();        // after each frame: recorded; the last one ends the program

}  // namespace sim
