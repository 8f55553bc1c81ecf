// SPDX-License-Identifier: GPL-3.0-or-later
// A body's disc as seen from the central body: an orthographic picture of
// the radial frame (X right, Z up, Y away from the observer) with the lit
// hemisphere, the body-frame grid, the loop of sub-central points and the
// two markers. The simulation's disc view (simulator/Disc.h), its live disc
// and the real Moon's view fill it each from their own state. A point is
// visible when its radial Y is <= 0.
#pragma once

#include <cstdint>

#include "math/Mathe.h"
#include "platform/Picture.h"

namespace sim {

// ---- The picture -------------------------------------------------------------------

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
// A meridian (and the one 180 degrees on) or a parallel of the body frame
// seen through view, on the disc drawn last, or set by SetDiscFrame [degrees].
void TraceMeridian(std::int32_t colour, const mathe::TMatrix& view, Real longitude);
void TraceParallel(std::int32_t colour, const mathe::TMatrix& view, Real latitude);
void SetDiscFrame(std::int32_t cx, std::int32_t cy, std::int32_t R);  // centre, radius [pixels]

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
