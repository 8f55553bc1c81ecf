// SPDX-License-Identifier: GPL-3.0-or-later
// The model run's start at a position on the orbit.
#include "startat/StartAt.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "simulator/Control.h"
#include "simulator/Simulation.h"
#include "view/ViewHooks.h"
#include "view/ViewServices.h"

namespace sim {

void BeginAtPosition(const ScriptedStart& start) {
  if (start.At == 0 && !start.Paused && !start.Backwards) return;
  view::ServiceRedraw(view::ViewId::Simulation);
  const std::int64_t steps = std::max<std::int32_t>(Sim.StepsPerFrame, 1);
  const std::int64_t distance = std::llabs(start.At);
  // Towards the position; the simulation then turns to the direction the command line asks.
  const std::int32_t direction = start.At < 0 ? -1 : 1;
  // The remainder first, so the frames of the full step end where the run did.
  if (const std::int64_t rest = distance % steps; rest != 0)
    view::ServiceStep(view::ViewId::Simulation, static_cast<std::int32_t>(rest), direction);
  for (std::int64_t i = 0; i < distance / steps; ++i)
    view::ServiceStep(view::ViewId::Simulation, static_cast<std::int32_t>(steps), direction);
  view::HookDrawPanels(view::ViewId::Simulation);
  if (start.Paused) PauseOn();
  FrameShown();
}

std::int64_t CurrentPosition() {
  return std::llrint(Sim.OrbitTime * SubStepsPerOrbit);  // to the nearest, halves to even
}

}  // namespace sim
