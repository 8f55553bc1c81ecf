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

void AdvanceOrbit();  // full redraw when RedrawAll, else begins a stepping frame

}  // namespace sim
