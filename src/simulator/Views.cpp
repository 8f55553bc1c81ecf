// SPDX-License-Identifier: GPL-3.0-or-later
// Screen layout and orbit views: the static screen, the central body, the
// body in the north and edge views with its axis sticks, the saved area
// under the body, and the animation frame.
#include "simulator/Views.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "graphics/KernGraf.h"
#include "graphics/Pace.h"
#include "graphics/PenWorld.h"
#include "graphics/Rounding.h"
#include "graphics/Shapes.h"
#include "platform/Window.h"
#include "simulator/Disc.h"
#include "simulator/Simulation.h"
#include "simulator/internal/FrameSteps.h"
#include "simulator/internal/ModelSteps.h"
#include "simulator/internal/Readouts.h"
#include "simulator/internal/SavedArea.h"
#include "uprightscreen/StackedScreen.h"
#include "uprightscreen/UprightTexts.h"
#include "view/KeyLines.h"

namespace sim {

namespace {

// ---- Axis sticks -----------------------------------------------------------------

// Pixel offsets of one end of the axis, from BodyRadius to 2 BodyRadius from
// the centre; (right, down) are the axis components along those directions.
struct Stick {
  std::int32_t x1, y1, x2, y2;
};

Stick StickOffsets(Real right, Real down) {
  const std::int32_t r = Sim.BodyRadius;
  const std::int32_t r2 = 2 * Sim.BodyRadius;
  return {graf::RoundToInt(r * right), graf::RoundToInt(r * down), graf::RoundToInt(r2 * right),
          graf::RoundToInt(r2 * down)};
}

// The north end at +offsets, the south end at -offsets.
void DrawStick(std::int32_t x, std::int32_t y, const Stick& s, bool northEnd, std::int32_t colour) {
  const std::int32_t sign = northEnd ? 1 : -1;
  graf::DrawLine(x + sign * s.x1, y + sign * s.y1, x + sign * s.x2, y + sign * s.y2, colour);
}

// North view: right +Y, down +X. Edge view: right +Y, down -Z.
Stick NorthViewStick() {
  return StickOffsets(Sim.AxisVector.Y, Sim.AxisVector.X);
}
Stick EdgeViewStick() {
  return StickOffsets(Sim.AxisVector.Y, -Sim.AxisVector.Z);
}

void FilledHalfEllipse(std::int32_t x, std::int32_t y, std::int32_t a, std::int32_t b,
                       Real angleDegrees, std::int32_t colour) {
  graf::DrawHalfEllipse(x, y, a, b, 255, colour, false, true, static_cast<double>(angleDegrees));
}

// The key lines; on an upright screen the second without its indent,
// which would leave its wrapped lines too little room.
struct KeyLineTexts {
  std::string First, Second;
};
KeyLineTexts ScreenKeyLines(bool upright) {
  KeyLineTexts keys{platform::TrScreen("Views", HelpLine1), platform::TrScreen("Views", HelpLine2)};
  if (upright)
    keys.Second.erase(0, std::min(keys.Second.find_first_not_of(' '), keys.Second.size()));
  return keys;
}

}  // namespace

void DrawReadout(std::int32_t x, std::int32_t y, const char* label, const std::string& value) {
  graf::DrawText(x, y, platform::TrScreen("Readout", label) + value + mathe::DegreeSign,
                 graf::Kern.White);
}

void DrawStackedReadout(upright::Readout which, const char* label, const std::string& value) {
  upright::DrawReadout(upright::Stacked()->Readouts[which], platform::TrScreen("Readout", label),
                       value);
}

upright::Input MeasureUprightTexts(std::int32_t maxX) {
  upright::Input in;
  const KeyLineTexts keys = ScreenKeyLines(true);
  in.KeyLines =
      static_cast<std::int32_t>(view::WrappedKeyLines(keys.First, keys.Second, maxX + 1).size());
  std::array<std::string, upright::ReadoutCount> labels;
  const char* const sources[upright::ReadoutCount] = {MeanAnomalyLabel,    TrueAnomalyLabel,
                                                      PositionAngleLabel,  CentreLongitudeLabel,
                                                      CentreLatitudeLabel, TotalLibrationLabel};
  for (std::int32_t i = 0; i < upright::ReadoutCount; ++i)
    labels[i] = platform::TrScreen("Readout", sources[i]);
  in.Readouts = upright::MeasureReadouts(labels, maxX + 1, in.ValueWidth);
  in.EdgeLabelWidth = graf::Kern.DrawCanvas->TextWidth(platform::TrScreen("Views", EdgeViewLabel));
  return in;
}

// ---- Screen and bodies --------------------------------------------------------

void DrawStaticScreen() {
  const graf::KernState& k = graf::Kern;
  const std::int32_t ch = k.CharHeight;
  Sim.MeanAnomalyText = FormatAngle(Sim.MeanAnomaly);
  Sim.TrueAnomalyText = FormatAngle(Sim.TrueAnomaly);
  graf::ClearScreen();
  graf::SetFill(255, k.Black, k.Black);
  graf::FillBar(0, 0, Sim.MaxX, Sim.MaxY);
  const upright::Screen* stacked = upright::Stacked();
  const KeyLineTexts keys = ScreenKeyLines(stacked != nullptr);
  view::DrawKeyLines(keys.First, keys.Second);
  graf::DrawLine(0, Sim.NorthViewBottom + 20, Sim.MaxX, Sim.NorthViewBottom + 20, k.White);
  const std::int32_t lowerSeparator = stacked ? stacked->LowerSeparatorY : Sim.MaxY - 6 * ch;
  graf::DrawLine(0, lowerSeparator, Sim.MaxX, lowerSeparator, k.White);
  graf::DrawText(0, Sim.NorthViewBottom + 15, platform::TrScreen("Views", NorthViewLabel), k.White);
  graf::DrawText(0, Sim.NorthViewBottom + 25 + ch, platform::TrScreen("Views", EdgeViewLabel),
                 k.White);
  graf::DrawLine(Sim.CentralScreenX, Sim.CentralScreenY, Sim.BodyScreenX, Sim.BodyScreenY, k.White);
  if (stacked) {
    DrawStackedReadout(upright::MeanAnomaly, MeanAnomalyLabel, Sim.MeanAnomalyText);
    DrawStackedReadout(upright::TrueAnomaly, TrueAnomalyLabel, Sim.TrueAnomalyText);
  } else {
    DrawReadout(0, Sim.MaxY - 4 * ch, MeanAnomalyLabel, Sim.MeanAnomalyText);
    DrawReadout(0, Sim.MaxY - 2 * ch, TrueAnomalyLabel, Sim.TrueAnomalyText);
  }
  // The trail starts afresh from here.
  Sim.PrevBodyX = Sim.BodyX;
  Sim.PrevBodyY = Sim.BodyY;
  Sim.RedrawAll = false;
}

void DrawCentralBody(std::int32_t x, std::int32_t y) {
  graf::SetFill(255, Sim.CentralColor, Sim.CentralColor);
  graf::DrawEllipse(x, y, Sim.CentralRadius, Sim.CentralRadius);
}

void DrawBody(std::int32_t colour) {
  const bool erase = colour == graf::Kern.Black;
  const std::int32_t bx = graf::WorldToScreenX(Sim.BodyX);
  const std::int32_t by = graf::WorldToScreenY(Sim.BodyY);
  // The saved area holds the north-view body with its sticks, and a pixel
  // around: erasing only puts the area back. It is no larger than they are,
  // since every frame copies it twice, each row far from the next in memory.
  if (!erase) {
    const Stick s = NorthViewStick();
    const std::int32_t r = Sim.BodyRadius;
    const std::int32_t reachX = std::max({r, std::abs(s.x1), std::abs(s.x2)}) + 1;
    const std::int32_t reachY = std::max({r, std::abs(s.y1), std::abs(s.y2)}) + 1;
    // Only the top is clamped; an area beyond the left edge is clipped twice alike.
    SaveArea(bx - reachX, std::max(by - reachY, 0), bx + reachX, by + reachY);
    DrawNorthViewBody(bx, by);
  }
  DrawEdgeViewBody(bx, Sim.EdgeViewY, colour);
  if (erase) RestoreArea();
}

void DrawNorthViewBody(std::int32_t x, std::int32_t y) {
  const std::int32_t white = graf::Kern.White;
  const Stick stick = NorthViewStick();
  const bool northTowardsViewer = Sim.AxisVector.Z > 0;
  const Real turn = Sim.MeanAnomaly / Degree;
  DrawStick(x, y, stick, !northTowardsViewer, white);
  FilledHalfEllipse(x, y, Sim.BodyRadius, Sim.BodyRadius, turn - 90, Sim.NightColor);
  // The half towards M + 180 degrees: at M = 0 it faces the central body.
  FilledHalfEllipse(x, y, Sim.BodyRadius, Sim.BodyRadius, turn + 90, Sim.DayColor);
  DrawStick(x, y, stick, northTowardsViewer, white);
}

void DrawEdgeViewBody(std::int32_t x, std::int32_t y, std::int32_t colour) {
  const graf::KernState& k = graf::Kern;
  const bool erase = colour == k.Black;
  const std::int32_t stickColour = erase ? k.Black : k.White;
  const Stick stick = EdgeViewStick();
  const bool northAway = Sim.AxisVector.X < 0;
  const auto bodyWithSticks = [&] {
    DrawStick(x, y, stick, northAway, stickColour);
    if (erase) {
      // One pixel larger than the drawn disc, which has radius BodyRadius - 1.
      graf::SetFill(255, k.Black, k.Black);
      graf::DrawEllipse(x, y, Sim.BodyRadius, Sim.BodyRadius);
    } else {
      DrawBodyDisc(Sim.CurrentDirection, x, y, Sim.BodyRadius, Sim.DayColor, colour);
    }
    DrawStick(x, y, stick, !northAway, stickColour);
  };
  // Drawing the central body after or before the body repairs what an
  // erasing disc cut out and lays the two over each other in the right
  // order. The disc and sticks reach twice the body's radius from its
  // centre: clear of the central body, they neither cut it nor cover it,
  // and the central body, drawn with the screen, stays as it is.
  const bool repair =
      std::abs(x - Sim.CentralScreenX) <= Sim.CentralRadius + 2 * Sim.BodyRadius + 1;
  if (Sim.TrueAnomaly >= 0) {  // behind the central body for this viewer
    bodyWithSticks();
    if (repair) DrawCentralBody(Sim.CentralScreenX, Sim.EdgeViewY);
  } else {
    if (repair) DrawCentralBody(Sim.CentralScreenX, Sim.EdgeViewY);
    bodyWithSticks();
  }
}

void DrawBodyDisc(mathe::TVector direction, std::int32_t x, std::int32_t y, std::int32_t radius,
                  std::int32_t litColour, std::int32_t baseColour) {
  const std::int32_t r = radius - 1;
  graf::SetFill(255, baseColour, baseColour);
  graf::DrawEllipse(x, y, r, r);
  mathe::Normalize(direction);
  // Edge-view reading: Y right, Z up, X toward the viewer.
  const Real dx = direction.X, dy = direction.Y, dz = direction.Z;
  const Real screenAngle = mathe::PolarAngle(dz, dy) / Degree;
  // Elevation out of the screen plane [rad]; > 0: d points away from the viewer.
  const Real away = mathe::PolarAngle(-dx, std::sqrt(dy * dy + dz * dz));
  FilledHalfEllipse(x, y, r, r, screenAngle - 90, litColour);
  if (away > 0) {
    // A crescent: take a half-ellipse out of the lit half.
    FilledHalfEllipse(x, y, r, graf::RoundToInt(r * std::sin(away)), screenAngle - 90, baseColour);
  } else {
    // More than half lit: add a half-ellipse on the dark side.
    FilledHalfEllipse(x, y, r, graf::RoundToInt(r * std::sin(-away)), screenAngle + 90, litColour);
  }
}

// ---- Area under the body in the north view ---------------------------------

AreaPlace SavedAreaAt;

void SaveArea(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  if (!Sim.AreaBitmap) Sim.AreaBitmap = std::make_unique<platform::Bitmap>();
  platform::Bitmap& bitmap = *Sim.AreaBitmap;
  const int width = x2 - x1 + 1;
  const int height = y2 - y1 + 1;
  // Resized only when needed: a new size costs an allocation.
  if (bitmap.Width() != width || bitmap.Height() != height) bitmap.SetSize(width, height);
  bitmap.GetCanvas().CopyRect(0, 0, *graf::Kern.DrawCanvas, x1, y1, width, height);
  SavedAreaAt = {x1, y1};
}

void RestoreArea() {
  platform::DrawBitmap(*graf::Kern.DrawCanvas, SavedAreaAt.X, SavedAreaAt.Y, *Sim.AreaBitmap);
}

// ---- Animation frame ------------------------------------------------------------

FrameProgress Frame;
bool LayoutPending = false;

namespace {

// The last stretch of a wait is slept in one piece inside the tick; longer
// waits go back to the event loop, so keys and closing are seen meanwhile.
constexpr double SleepSpanMs = 2;
constexpr double ShortestDelayMs = 2;  // of a delayed tick; shorter ones come every millisecond
// Sub-steps run for at most this long before the event loop gets a turn;
// the clock is read once every CheckEvery sub-steps.
constexpr double PartMs = 50;
constexpr std::int32_t CheckEvery = 64;

// A line of the frame, from (x1, y1) to (x2, y2), in the box of the lines.
void DrawFrameLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                   std::int32_t colour) {
  graf::DrawLine(x1, y1, x2, y2, colour);
  Frame.LinesLeft = std::min({Frame.LinesLeft, x1, x2});
  Frame.LinesTop = std::min({Frame.LinesTop, y1, y2});
  Frame.LinesRight = std::max({Frame.LinesRight, x1, x2});
  Frame.LinesBottom = std::max({Frame.LinesBottom, y1, y2});
}

// The erased radius line crossed the central body, and the trail may have:
// the central body is drawn again where those lines lay, and only there.
void RepairCentralBody() {
  graf::SetFill(255, Sim.CentralColor, Sim.CentralColor);
  graf::DrawEllipsePart(Sim.CentralScreenX, Sim.CentralScreenY, Sim.CentralRadius,
                        Sim.CentralRadius, Frame.LinesLeft, Frame.LinesTop, Frame.LinesRight,
                        Frame.LinesBottom);
}

// Sub-step i of n: the body is erased before the first and drawn after the last.
void SubStep(std::int32_t i, std::int32_t n) {
  const graf::KernState& k = graf::Kern;
  if (i == 1) {
    // Erase before the body moves: DrawBody(Black) restores what DrawBody saved.
    DrawBody(k.Black);
    Frame.LinesLeft = Frame.LinesTop = INT32_MAX;
    Frame.LinesRight = Frame.LinesBottom = INT32_MIN;
    DrawFrameLine(Sim.CentralScreenX, Sim.CentralScreenY, Sim.BodyScreenX, Sim.BodyScreenY,
                  k.Black);
  }
  AdvanceSubStep();
  DrawFrameLine(graf::WorldToScreenX(Sim.PrevBodyX), graf::WorldToScreenY(Sim.PrevBodyY),
                Sim.BodyScreenX, Sim.BodyScreenY, Sim.TrailColor);
  if (i == n) {
    RepairCentralBody();
    DrawBody(Sim.NightColor);
    graf::DrawLine(Sim.CentralScreenX, Sim.CentralScreenY, Sim.BodyScreenX, Sim.BodyScreenY,
                   k.White);
  }
}

// The frame's end after its sub-steps: frames, loop point, read-outs.
void EndFrame() {
  const graf::KernState& k = graf::Kern;
  FinishFrame();
  if (const upright::Screen* stacked = upright::Stacked()) {
    upright::DrawValue(stacked->Readouts[upright::MeanAnomaly], Sim.MeanAnomalyText);
    upright::DrawValue(stacked->Readouts[upright::TrueAnomaly], Sim.TrueAnomalyText);
    return;
  }
  const std::int32_t x = ReadoutColumn * k.CharWidth;
  graf::DrawText(x, Sim.MaxY - 4 * k.CharHeight, Sim.MeanAnomalyText + mathe::DegreeSign, k.White);
  graf::DrawText(x, Sim.MaxY - 2 * k.CharHeight, Sim.TrueAnomalyText + mathe::DegreeSign, k.White);
}

}  // namespace

void AdvanceOrbit() {
  if (Sim.RedrawAll) {
    RedrawFrame();
    return;
  }
  const double at = graf::PlanFrame(Frame.DueAt, Frame.Planned, graf::Pace.Now(), Sim.FrameDelay);
  Frame = FrameProgress{true, true, at, 0, Sim.StepsPerFrame, false};
  ContinueFrame();
}

bool ContinueFrame() {
  if (!Frame.Pending) return true;
  if (!Frame.Stepping) {
    const double remaining = Frame.DueAt - graf::Pace.Now();
    // A wait too short for a delayed tick to come before its last stretch
    // is slept at once: every tick in between costs a turn of the event loop.
    if (remaining > SleepSpanMs + ShortestDelayMs) {
      platform::DelayNextTick(remaining - SleepSpanMs);  // no ticks to no purpose meanwhile
      return false;
    }
    graf::Pace.SleepUntil(Frame.DueAt);
    Frame.Stepping = true;
  }
  const double partEnd = graf::Pace.Now() + PartMs;
  while (Frame.StepsDone < Frame.Steps) {
    SubStep(++Frame.StepsDone, Frame.Steps);
    if (Frame.StepsDone % CheckEvery == 0 && Frame.StepsDone < Frame.Steps &&
        graf::Pace.Now() >= partEnd)
      return false;
  }
  EndFrame();
  Frame.Pending = false;
  return true;
}

void CancelFrame() {
  Frame = FrameProgress{};
}

void RedrawFrame() {
  DrawStaticScreen();
  DrawCentralBody(Sim.CentralScreenX, Sim.CentralScreenY);
  DrawCentralBody(Sim.CentralScreenX, Sim.EdgeViewY);
  DrawBody(Sim.NightColor);
  UpdateDistance();
}

void StepFrame() {
  StepFrame(Sim.StepsPerFrame, Sim.Direction);
}

void StepFrame(std::int32_t n, std::int32_t direction) {
  Sim.Direction = direction;
  for (std::int32_t i = 1; i <= n; ++i) SubStep(i, n);
  EndFrame();
}

}  // namespace sim
