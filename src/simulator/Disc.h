// The body's disc as seen from the central body: an orthographic picture of
// the radial frame (X right, Z up, Y away from the observer) with the
// reference hemisphere, the body-frame grid, the loop of sub-central points,
// the two markers and the six read-outs. A point is visible when its radial
// Y is <= 0. AngularDistance, the great-circle angle, is in Simulation.h.
#pragma once

#include <cstdint>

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

// ---- State -----------------------------------------------------------------------

// Centre and radius of the disc being drawn [pixels]; DrawDisc sets them for
// the grid and loop operations it calls.
struct DiscState {
  std::int32_t CentreX = 0, CentreY = 0, Radius = 0;
};

extern DiscState Disc;

// ---- Drawing ---------------------------------------------------------------------

void DrawDisc(std::int32_t cx, std::int32_t cy, std::int32_t R);  // disc, grid, loop, read-outs
void DrawMeridian(std::int32_t colour, Real longitude);           // [degrees]; also longitude + 180
void DrawParallel(std::int32_t colour, Real latitude);            // [degrees]
void DrawLoopCurve();                                             // LoopPoints 1 to LoopCount

}  // namespace sim
