// SPDX-License-Identifier: GPL-3.0-or-later
// Where the Moon stands in the sky of a place: altitude over the horizon
// (geometric, of the centre, without refraction), azimuth from north
// through east, the hour angle and the parallactic angle (the position
// angle of the zenith on the disc, Meeus ch. 14), all from the
// topocentric Moon. Degrees.
#pragma once

#include "ephem/Moon.h"
#include "ephem/Place.h"

namespace ephem {

struct SkyPosition {
  double Altitude = 0;          // [-90, 90]
  double Azimuth = 0;           // [0, 360), north 0, east 90
  double HourAngle = 0;         // (-180, 180], west of the meridian positive
  double ParallacticAngle = 0;  // q, (-180, 180], positive after the upper transit
};

// `moon` as ComputeMoon(t, place) gives it.
SkyPosition InSky(const MoonState& moon, const Place& place);

// How far the air lifts a body at a geometric altitude near the horizon
// (Saemundsson's formula for 10 degrees C and 1010 hPa; 34' where the body
// appears on the horizon); from -2 degrees down, the lift at -2 degrees.
double Refraction(double altitude);

}  // namespace ephem
