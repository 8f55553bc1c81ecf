// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon seen from a place on the Earth's surface rather than from its
// centre: the place turned with the Earth into the frame of date and taken
// off the Moon's geocentric position. Everything the geocentric Moon has
// (libration, axis, distance, size, phase) then follows from the place.
//
// The Earth's rotation takes UT1 as UTC: the difference, at most 0.9 s,
// is 0.004 degrees of the Earth's turn, and shifts the Moon's hour angle,
// altitude and azimuth by no more. Polar motion (under 0.5") and the
// diurnal aberration (0.3") are left out.
#pragma once

#include "ephem/Moon.h"
#include "ephem/Place.h"
#include "ephem/Time.h"

namespace ephem {

// A place at an instant, as the Moon's computation needs it.
struct Observer {
  double Ut1Day = 0, Ut1Fraction = 0;  // UT1 as a two-part Julian date
  double Terrestrial[3] = {};          // in the Earth's frame [au]
};

Observer ObserverAt(const Place& place, Instant t);

// The observer in the mean ecliptic and equinox of date [au] and the
// apparent sidereal time at Greenwich [rad], given the nutation in
// longitude and the true obliquity of date [rad].
void ObserverOfDate(const Observer& observer, TtDate tt, double dpsi, double epsilon,
                    double position[3], double& siderealTime);

// The Moon from the place at an instant of UTC (topocentric).
MoonState ComputeMoon(Instant t, const Place& place);

}  // namespace ephem
