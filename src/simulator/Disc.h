// SPDX-License-Identifier: GPL-3.0-or-later
// The body's disc as seen from the central body, drawn from the simulation's
// state by the disc picture (discpicture/DiscPicture.h), with its six
// libration read-outs. AngularDistance, the great-circle angle, is in
// Simulation.h.
#pragma once

#include <cstdint>

#include "discpicture/DiscPicture.h"
#include "platform/Translate.h"
#include "simulator/Simulation.h"

namespace sim {

// ---- Screen texts (German UTF-8 sources; drawn through TrScreen) -----------------

inline constexpr const char* PositionAngleLabel =
    LIBRATION_TR_NOOP("Readout", " Positionswinkel der Rotationsachse =");
inline constexpr const char* CentreLongitudeLabel =
    LIBRATION_TR_NOOP("Readout", "Scheibenmitte: L =");
inline constexpr const char* CentreLatitudeLabel =
    LIBRATION_TR_NOOP("Readout", "               B =");
inline constexpr const char* TotalLibrationLabel =
    LIBRATION_TR_NOOP("Readout", "Gesamtlibration  =");
inline constexpr const char* DiscPrompt =
    LIBRATION_TR_NOOP("Disc", "beliebige Taste drücken (\"s\": Bild speichern) ! ");

// ---- Drawing ---------------------------------------------------------------------

// The simulation's, with read-outs; a Moon run paints the Moon's map when there is one.
void DrawDisc(std::int32_t cx, std::int32_t cy, std::int32_t R);
void DrawMeridian(std::int32_t colour, Real longitude);  // of ViewMatrix [degrees]; also + 180
void DrawParallel(std::int32_t colour, Real latitude);   // of ViewMatrix [degrees]

}  // namespace sim
