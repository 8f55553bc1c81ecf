// SPDX-License-Identifier: GPL-3.0-or-later
// The animation frame in parts, shared by the simulation's own files: the
// views run it, the control loop continues and cancels it, and the start at
// a position (through the view runtime's services) steps it whole.
#pragma once

#include <cstdint>

namespace sim {

// A stepping frame from its start to its end: it waits for its planned
// instant and runs its sub-steps in parts, giving the event loop a turn
// between them, and ends in the state a frame done whole would leave.
struct FrameProgress {
  bool Pending = false;                   // begun and not yet complete
  bool Planned = false;                   // DueAt holds the last frame's planned instant
  double DueAt = 0;                       // planned instant of the frame [ms of graf::Pace]
  std::int32_t StepsDone = 0, Steps = 0;  // sub-steps run and to run
  bool Stepping = false;                  // the wait is over
  // The box of the lines drawn over the central body's place since it was
  // last whole: the radius line erased and the trail [pixels, both corners in].
  std::int32_t LinesLeft = 0, LinesTop = 0, LinesRight = -1, LinesBottom = -1;
};

extern FrameProgress Frame;
extern bool LayoutPending;  // resized amid a frame's sub-steps: laid out at its end

bool ContinueFrame();  // the pending frame as far as it goes now; true once complete
void CancelFrame();    // the pending frame ends where it stands, and its plan with it
void RedrawFrame();    // the full redraw: screen, central body, body, Radius, ApparentRadius
void StepFrame();      // a stepping frame whole, without its wait
// The same of subSteps sub-steps, in the direction given (+1 forwards, -1
// backwards in time), which the run keeps.
void StepFrame(std::int32_t subSteps, std::int32_t direction);

}  // namespace sim
