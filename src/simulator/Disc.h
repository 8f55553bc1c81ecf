// SPDX-License-Identifier: GPL-3.0-or-later
// The body's disc as seen from the central body: an orthographic picture of
// the radial frame (X right, Z up, Y away from the observer) with the lit
// hemisphere, the body-frame grid, the loop of sub-central points and the
// two markers. The simulation's disc view adds its six read-outs; the real
// Moon's view fills the same picture from the ephemeris. A point is visible
// when its radial Y is <= 0. AngularDistance, the great-circle angle, is in
// Simulation.h.
#pragma once

#include <cstdint>

#include "platform/Picture.h"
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

// What one disc picture shows.
struct DiscPicture {
  std::int32_t CentreX = 0, CentreY = 0, Radius = 0;  // [pixels]
  mathe::TMatrix View{};                              // body frame -> radial frame
  mathe::TVector Lit{};        // centre of the hemisphere in DayColor [radial frame, unit]
  mathe::TVector Reference{};  // the reference point, its dot drawn in front [radial frame, unit]
  std::int32_t DayColor = 0, NightColor = 0;
  const mathe::TVector* LoopPoints = nullptr;  // [body frame, unit]; the last at the disc centre
  std::int32_t LoopCount = 0;                  // below 2: no loop
  std::int32_t LoopColor = 0;
  // The body's face, equirectangular in body-frame longitude and latitude;
  // null: the disc in DayColor and NightColor. With a map, the hemisphere
  // away from Lit is the map at a quarter of its brightness.
  const platform::Picture* Map = nullptr;
};

// ---- Drawing ---------------------------------------------------------------------

void DrawDiscPicture(const DiscPicture& picture);  // disc, lit hemisphere, grid, loop, two dots
// The simulation's, with read-outs; a Moon run paints the Moon's map when there is one.
void DrawDisc(std::int32_t cx, std::int32_t cy, std::int32_t R);
// DrawDisc without its prompt: the disc the simulation draws live beside the views.
void DrawDiscWithReadouts(std::int32_t cx, std::int32_t cy, std::int32_t R);
void DrawDiscReadouts();                                 // its six read-outs in the read-out rows
void DrawMeridian(std::int32_t colour, Real longitude);  // of ViewMatrix [degrees]; also + 180
void DrawParallel(std::int32_t colour, Real latitude);   // of ViewMatrix [degrees]

// ---- Sky views -------------------------------------------------------------------

// Body frame (X to longitude and latitude 0, Y to longitude +90 degrees, Z the
// north pole) to the radial frame of a disc seen with the point (l, b) at its
// centre and the pole at position angle P from up towards the left, as the
// sky shows north up and east left [rad].
mathe::TMatrix SkyViewMatrix(Real l, Real b, Real P);
mathe::TVector BodyPoint(Real longitude, Real latitude);  // unit vector [rad]

// The pixel of a body-frame point on the picture's disc; false when it lies behind.
bool DiscPixel(const DiscPicture& picture, const mathe::TVector& bodyPoint, std::int32_t& x,
               std::int32_t& y);

}  // namespace sim
