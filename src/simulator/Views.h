// SPDX-License-Identifier: GPL-3.0-or-later
// The running simulation on the screen: the static screen (help lines,
// separators, view labels, radius line, anomaly read-outs), the central
// body, the body in the view from the north and from the edge, and the
// animation frame that advances the orbit and moves the body.
//
// Screen directions of an orbit-frame vector (X, Y, Z): from the north,
// right +Y, down +X; from the edge, right +Y, down -Z, toward the viewer +X.
// Screen angles are degrees counter-clockwise as seen on the screen.
#pragma once

#include <cstdint>
#include <string>

#include "math/Mathe.h"
#include "platform/Translate.h"

namespace sim {

// ---- Screen texts (German UTF-8 sources; drawn through TrScreen) -----------------

inline constexpr const char* HelpLine1 = LIBRATION_TR_NOOP(
    "Views",
    "Taste drücken (\"-\",\"+\": rückwärts/vorwärts, \"^\",\"v\": schneller/langsamer, \"z\": "
    "Mond zeichnen,");
inline constexpr const char* HelpLine2 = LIBRATION_TR_NOOP(
    "Views",
    "               \"PgUp\",\"PgDown\": Vergrößerung/Verkleinerung der Schrittweite, \"s\":  "
    "Bild speichern, \"Esc\": Abbruch, sonst: weiter)");
inline constexpr const char* NorthViewLabel = LIBRATION_TR_NOOP("Views", " Blick von Norden");
inline constexpr const char* EdgeViewLabel = LIBRATION_TR_NOOP("Views", " Blick von der Kante");
// The read-out labels (context "Readout") keep their widths in every
// language: the values stand in the column after them.
inline constexpr const char* MeanAnomalyLabel =
    LIBRATION_TR_NOOP("Readout", "                  mittlere Anomalie =");
inline constexpr const char* TrueAnomalyLabel =
    LIBRATION_TR_NOOP("Readout", "                     wahre Anomalie =");
inline constexpr std::int32_t ReadoutColumn = 37;  // characters of the anomaly labels

// ---- Screen and bodies --------------------------------------------------------

// label (translated), value and the degree sign in White, anchored as the screen's texts are
void DrawReadout(std::int32_t x, std::int32_t y, const char* label, const std::string& value);

void DrawStaticScreen();  // whole screen and read-outs; PrevBody := Body; clears RedrawAll
void DrawCentralBody(std::int32_t x, std::int32_t y);    // centre [pixels]
void DrawBody(std::int32_t colour);                      // both views at BodyX/BodyY; Black erases
void DrawNorthViewBody(std::int32_t x, std::int32_t y);  // split disc turned by M, sticks
void DrawEdgeViewBody(std::int32_t x, std::int32_t y,
                      std::int32_t colour);  // lit disc, sticks, central body; Black erases
void DrawBodyDisc(mathe::TVector direction, std::int32_t x, std::int32_t y, std::int32_t radius,
                  std::int32_t litColour,
                  std::int32_t baseColour);  // hemisphere around direction [edge-view frame] lit

// ---- Area under the body in the north view ---------------------------------

void SaveArea(std::int32_t x1, std::int32_t y1, std::int32_t x2,
              std::int32_t y2);  // both corners included, into AreaBitmap
void RestoreArea();              // AreaBitmap back where SaveArea took it

// ---- Animation frame ------------------------------------------------------------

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

void AdvanceOrbit();   // full redraw when RedrawAll, else begins a stepping frame
bool ContinueFrame();  // the pending frame as far as it goes now; true once complete
void CancelFrame();    // the pending frame ends where it stands, and its plan with it
void RedrawFrame();    // the full redraw: screen, central body, body, Radius, ApparentRadius
void StepFrame();      // a stepping frame whole, without its wait
// The same of subSteps sub-steps, in the direction given (+1 forwards, -1
// backwards in time), which the run keeps.
void StepFrame(std::int32_t subSteps, std::int32_t direction);

}  // namespace sim
