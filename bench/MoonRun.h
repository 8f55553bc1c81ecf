// SPDX-License-Identifier: GPL-3.0-or-later
// A Moon run as the start-up leaves it, with its first full redraw done,
// and its stepping frame without the wait, for the frame benchmarks of both platforms.
#pragma once

#include <memory>

#include "platform/Bitmap.h"
#include "simulator/Simulation.h"
#include "simulator/Startup.h"
#include "simulator/Views.h"
#include "view/ViewServices.h"

namespace benchtools {

inline void StartMoonRun() {
  using sim::Sim;
  sim::ResetSimulator();
  Sim.MoonMode = true;
  Sim.Eccentricity = 0.0549L;
  Sim.AxisTilt = 6.8L;  // degrees, as parsed at every start
  Sim.PoleAwayAnomaly = 256.3L;
  Sim.DrawLoop = true;
  Sim.AreaBitmap = std::make_unique<platform::Bitmap>();
  Sim.LoopPoints.assign(1000, mathe::TVector{});
  sim::InitSimulation();
  sim::AdvanceOrbit();
}

// AdvanceOrbit less its FrameDelay wait.
inline void StepMoonFrame() {
  view::ServiceStep(view::ViewId::Simulation, sim::Sim.StepsPerFrame, sim::Sim.Direction);
}

}  // namespace benchtools
