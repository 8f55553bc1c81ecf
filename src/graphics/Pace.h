// SPDX-License-Identifier: GPL-3.0-or-later
// Frame pacing: the clock the graphics library waits on (the monotonic
// clock unless a test puts its own) and the rule that plans each frame's
// instant from the one before, so that a pace of d milliseconds gives
// 1000 / d frames a second whatever a frame costs below d.
#pragma once

namespace graf {

struct PaceState {
  double (*Now)();                // [ms], never going back
  void (*SleepUntil)(double at);  // until Now() reaches at [ms]; at once when past
};

extern PaceState Pace;

// The planned instant of the next frame [ms]: delay after the previous
// planned instant; delay after now when there is none yet, when the plan
// lies more than one frame or CatchUpMs behind, whichever is longer (after
// a pause, a dialog, a slow frame: the frames never rush to catch up), or
// further ahead than delay. At fast paces a wake-up the system starts a few
// milliseconds late is caught up, so the pace holds over a second.
constexpr double CatchUpMs = 10;
double PlanFrame(double previousAt, bool hasPrevious, double now, double delay);

}  // namespace graf
