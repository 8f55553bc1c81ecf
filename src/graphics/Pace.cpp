// SPDX-License-Identifier: GPL-3.0-or-later
// Frame pacing over the platform's monotonic clock.
#include "graphics/Pace.h"

#include "platform/Runtime.h"

namespace graf {

PaceState Pace{platform::MonotonicMs, platform::SleepUntilMs};

double PlanFrame(double previousAt, bool hasPrevious, double now, double delay) {
  const double next = previousAt + delay;
  // Never further ahead than one delay: a plan made at a slower pace or in
  // an earlier run does not hold the frame back.
  const double behind = delay > CatchUpMs ? delay : CatchUpMs;
  if (!hasPrevious || now > next + behind || next > now + delay) return now + delay;
  return next;
}

}  // namespace graf
