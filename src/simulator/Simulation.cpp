// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation's procedures on its one state Sim: the start of a run, the
// layout of the screen, the Kepler sub-step with the body's screen place,
// the per-frame frames and loop point, and the disc read-outs. The orbit
// itself is the model of Orbit.h; only InitSimulation touches the canvas
// (palette, text background), an upright screen's layout measures its
// texts on it, and only the layout sets the world mapping.
#include "simulator/Simulation.h"

#include <algorithm>
#include <optional>

#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"
#include "simulator/internal/ModelSteps.h"
#include "simulator/internal/Readouts.h"
#include "uprightscreen/StackedScreen.h"
#include "view/ViewRun.h"

namespace sim {

SimState Sim;

namespace {

// ---- Constants ---------------------------------------------------------------

constexpr Real ReadoutFormat = 3.1L;  // one decimal, at least six characters
constexpr Real ViewMargin = 1.1L;     // north view half-height [semi-major axes]

// ---- Internal functions ------------------------------------------------------

// Three times the disc radius at distance r: DiscScale at periapsis [pixels].
Real ApparentRadiusAt(Real radius) {
  return (1 - Sim.Eccentricity) * 1 / radius * Sim.DiscScale;
}

// Colour part of the initialisation: the screen's colours, then the roles.
void InitColours() {
  graf::KernState& k = graf::Kern;
  view::InitScreenColours();
  Sim.TrailColor = k.Yellow;
  if (Sim.MoonMode) {
    Sim.DayColor = k.Yellow;
    Sim.NightColor = k.Brown;
    Sim.CentralColor = k.LightBlue;
  } else {
    Sim.DayColor = k.LightBlue;
    Sim.NightColor = k.Blue;
    Sim.CentralColor = k.Yellow;
  }
}

// The layout of a screen: the sizes the views use and the north view's
// mapping, computed apart from any state but the canvas's font, in which an
// upright screen (Upright, its parts placed as Stacked says) measures its
// texts.
struct ScreenLayout {
  std::int32_t MaxX = 0, MaxY = 0;
  std::int32_t CentralRadius = 0, DiscScale = 0, NorthViewBottom = 0, EdgeViewY = 0;
  std::int32_t ViewLeft = 0, ViewRight = 0, ViewTop = 0, ViewBottom = 0;  // north view [pixels]
  Real WorldLeft = 0, WorldRight = 0, WorldBottom = 0, WorldTop = 0;      // its world window
  std::optional<upright::Screen> Stacked;                                 // on an upright window
};

// An upright screen's parts one below the other, its north view's scale the
// same on both axes; the disc view in the live disc's panel, at its size.
ScreenLayout StackedLayout(ScreenLayout l, std::int32_t charHeight) {
  upright::Input in = MeasureUprightTexts(l.MaxX);
  in.MaxX = l.MaxX;
  in.MaxY = l.MaxY;
  in.CharHeight = charHeight;
  in.CentralRadius = l.CentralRadius;
  in.BodyRadius = l.CentralRadius / 2;
  const upright::Screen s = upright::LayOutUpright(in);
  l.Stacked = s;
  if (s.DiscRadius > 0) l.DiscScale = 3 * s.DiscRadius;
  l.NorthViewBottom = s.NorthViewBottom;
  l.EdgeViewY = s.EdgeViewY;
  l.ViewLeft = s.ViewLeft;
  l.ViewRight = s.ViewRight;
  l.ViewTop = s.ViewTop;
  l.ViewBottom = s.ViewBottom;
  const Real halfWidth = (s.ViewRight - s.ViewLeft) / (2 * s.PixelsPerUnit);
  const Real halfHeight = (s.ViewBottom - s.ViewTop) / (2 * s.PixelsPerUnit);
  l.WorldLeft = -halfWidth;
  l.WorldRight = halfWidth;
  l.WorldBottom = -halfHeight;
  l.WorldTop = halfHeight;
  return l;
}

ScreenLayout ComputeLayout(std::int32_t maxX, std::int32_t maxY, std::int32_t charHeight) {
  ScreenLayout l;
  l.MaxX = maxX;
  l.MaxY = maxY;
  l.DiscScale = l.MaxY / 2 - 100;
  l.CentralRadius = 40;
  l.NorthViewBottom = l.MaxY - 6 * charHeight - 2 * l.CentralRadius - 40;
  l.EdgeViewY = (l.NorthViewBottom + 20 + l.MaxY - 6 * charHeight) / 2;
  if (upright::IsUpright(maxX, maxY)) return StackedLayout(l, charHeight);

  l.ViewLeft = 5;
  l.ViewRight = l.MaxX - 5;
  l.ViewTop = 35;
  l.ViewBottom = l.NorthViewBottom;
  const Real width = l.MaxX - 10;
  // A screen too small for the layout still gets a mapping, not a division by 0.
  const Real height = std::max(l.NorthViewBottom - 35, 1);
  // Equal scales on both axes: height / 2.2 pixels per semi-major axis.
  l.WorldLeft = (-ViewMargin / height) * width;
  l.WorldRight = (ViewMargin / height) * width;
  l.WorldBottom = -ViewMargin;
  l.WorldTop = ViewMargin;
  return l;
}

// Screen layout and the north view's world window.
void InitLayout(std::int32_t maxX, std::int32_t maxY, std::int32_t charHeight) {
  const ScreenLayout l = ComputeLayout(maxX, maxY, charHeight);
  Sim.MaxX = l.MaxX;
  Sim.MaxY = l.MaxY;
  Sim.DiscScale = l.DiscScale;
  Sim.CentralRadius = l.CentralRadius;
  Sim.NorthViewBottom = l.NorthViewBottom;
  Sim.EdgeViewY = l.EdgeViewY;
  if (l.Stacked)
    upright::UseStacked(*l.Stacked);
  else
    upright::UseWide();
  graf::SetViewport(l.ViewLeft, l.ViewRight, l.ViewTop, l.ViewBottom);
  graf::SetWorldWindow(l.WorldLeft, l.WorldRight, l.WorldBottom, l.WorldTop);
  Sim.CentralScreenX = graf::WorldToScreenX(Sim.Eccentricity * 1);
  Sim.CentralScreenY = graf::WorldToScreenY(0);
}

void SetBodyScreenPosition() {
  Sim.BodyScreenX = graf::WorldToScreenX(Sim.BodyX);
  Sim.BodyScreenY = graf::WorldToScreenY(Sim.BodyY);
  Sim.DiscX = Sim.BodyScreenX;
  Sim.DiscY = Sim.BodyScreenY;
  // On an upright screen the body comes near the edges: a disc round it would run off.
  const upright::Screen* stacked = upright::Stacked();
  if (stacked && stacked->DiscRadius > 0) {
    Sim.DiscX = stacked->DiscCentreX;
    Sim.DiscY = stacked->DiscCentreY;
  }
}

}  // namespace

// ---- Initialisation --------------------------------------------------------

void InitSimulation() {
  // The colours first: they and the model share no value, and the layout
  // needs the screen size only, so the order of the steps stays intact.
  InitColours();
  InitModel(graf::ScreenMaxX(), graf::ScreenMaxY(), graf::Kern.CharHeight);
}

void InitModel(std::int32_t maxX, std::int32_t maxY, std::int32_t charHeight) {
  // The entered degrees stay as they are: a restart converts the same values again.
  InitOrbit(Sim, Sim.Eccentricity, Sim.AxisTilt, Sim.PoleAwayAnomaly);
  InitLayout(maxX, maxY, charHeight);
  Sim.RedrawAll = true;
  Sim.BodyRadius = Sim.CentralRadius / 2;
  SetBodyScreenPosition();
  Sim.FrameDelay = 128;
  Sim.StepsPerFrame = 4;
}

void LayOut(std::int32_t maxX, std::int32_t maxY, std::int32_t charHeight) {
  InitLayout(maxX, maxY, charHeight);
  SetBodyScreenPosition();
  Sim.BodyRadius = Sim.CentralRadius / 2;
  Sim.ApparentRadius = ApparentRadiusAt(Sim.Radius);
  Sim.RedrawAll = true;
}

// ---- Per frame ---------------------------------------------------------------

void UpdateFrames() {
  UpdateFrames(Sim);
}

void AppendLoopPoint() {
  AppendLoopPoint(Sim);
}

// ---- Orbit propagation -----------------------------------------------------

Real KeplerFunction(Real& E) {
  return KeplerFunction(Sim, E);
}

Real KeplerDerivative(Real& E) {
  return KeplerDerivative(Sim, E);
}

void AdvanceSubStep() {
  AdvanceSubStep(Sim);
  SetBodyScreenPosition();
  Sim.ApparentRadius = ApparentRadiusAt(Sim.Radius);
}

void UpdateDistance() {
  Sim.Radius = DistanceAtTrueAnomaly(Sim);
  Sim.ApparentRadius = ApparentRadiusAt(Sim.Radius);
}

void FinishFrame() {
  UpdateFrames();
  AppendLoopPoint();
  Sim.MeanAnomalyText = FormatAngle(Sim.MeanAnomaly);
  Sim.TrueAnomalyText = FormatAngle(Sim.TrueAnomaly);
}

std::string FormatAngle(Real radians) {
  return graf::FormatReal(radians / Degree, ReadoutFormat);
}

// ---- Disc read-outs ------------------------------------------------------------

mathe::TVector ReferenceInRadialFrame() {
  return ReferenceInRadialFrame(Sim);
}

DiscReadouts ComputeDiscReadouts() {
  return ComputeDiscReadouts(Sim);
}

}  // namespace sim
