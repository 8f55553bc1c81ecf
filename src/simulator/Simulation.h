// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation's state: the one orbit of the run (an OrbitState) with the
// parameters as entered, the screen layout, colour roles, timing and the
// screen positions of the body; the procedures of a run act on its one
// instance Sim through the orbit's functions. Nothing here draws.
//
// Units as in Orbit.h; the entered angles in degrees, layout in pixels.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "math/Mathe.h"
#include "model/Orbit.h"
#include "platform/Bitmap.h"

namespace sim {

// ---- State ---------------------------------------------------------------

struct SimState : OrbitState {
  // Parameters, set by the start-up before InitSimulation
  bool MoonMode = false;  // Moon around the Earth, else Earth around the Sun
  std::string EccentricityText, TiltText, PoleAnomalyText;
  Real AxisTilt = 0;         // as entered [degrees]; AxisTiltRad holds the run's radians
  Real PoleAwayAnomaly = 0;  // as entered [degrees]; PoleAwayAnomalyRad the radians
  bool DrawLoop = false;     // draw the loop of sub-central points on the disc

  // The body on the screen
  std::int32_t BodyScreenX = 0, BodyScreenY = 0;  // body in the north view [pixels]
  std::int32_t DiscX = 0, DiscY = 0;              // centre of the disc view [pixels]
  Real ApparentRadius = 0;  // DiscScale (1 - e) / r: three times the disc radius [pixels]
  std::string MeanAnomalyText, TrueAnomalyText;  // degrees, FormatReal 3.1

  // Screen layout [pixels]
  std::int32_t MaxX = 0, MaxY = 0;
  std::int32_t CentralRadius = 0, BodyRadius = 0;
  std::int32_t DiscScale = 0;  // three times the disc radius at periapsis
  std::int32_t NorthViewBottom = 0, EdgeViewY = 0;
  std::int32_t CentralScreenX = 0, CentralScreenY = 0;

  // Colour roles (colour indices)
  std::int32_t DayColor = 0, NightColor = 0, CentralColor = 0, TrailColor = 0;

  // Timing and redraw
  std::int32_t FrameDelay = 0;     // wait per stepping frame [ms]
  std::int32_t StepsPerFrame = 0;  // sub-steps per frame
  bool RedrawAll = false;          // the next frame redraws the whole screen

  // The screen under the body in the north view; the start-up creates it.
  std::unique_ptr<platform::Bitmap> AreaBitmap;
};

extern SimState Sim;

// ---- Initialisation --------------------------------------------------------

void InitSimulation();  // a whole run's start, with palette and colours; needs the display window

// ---- Per frame, on Sim ---------------------------------------------------------

void UpdateFrames();     // spin, orbit and view matrices, CurrentDirection
void AppendLoopPoint();  // sub-central point; at capacity the last entry is replaced

// ---- Orbit propagation, on Sim -------------------------------------------------

Real KeplerFunction(Real& E);    // e sin E + M - E
Real KeplerDerivative(Real& E);  // e cos E - 1

}  // namespace sim
