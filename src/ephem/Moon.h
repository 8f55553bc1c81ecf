// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon seen from the Earth's centre: its apparent place, its
// optical and physical libration, the position angle of its axis, its
// apparent size and its phase at an instant; series of these over an
// anomalistic month and the perigee nearest an instant.
//
// Units at this edge: degrees, kilometres, days. Longitudes of libration in
// (-180, 180], position angles in [0, 360), measured from the north point
// of the disc towards the east. Selenographic longitude is positive towards
// Mare Crisium. ERFA supplies the Moon (eraMoon98), precession (eraEcm06),
// nutation (eraNut00b) and the Earth (eraPlan94, corrected by eraEpv00);
// the libration follows the Meeus formulas with I = 1.54242 degrees.
#pragma once

#include <vector>

#include "ephem/Time.h"

namespace ephem {

// ---- Values ----------------------------------------------------------------

inline constexpr double AnomalisticMonth = 27.554550;  // perigee to perigee [days]

struct MoonState {
  double EclipticLongitude = 0;  // apparent, ecliptic and equinox of date
  double EclipticLatitude = 0;
  double RightAscension = 0, Declination = 0;          // apparent, equator of date
  double NutationLongitude = 0;                        // Delta psi
  double TrueObliquity = 0;                            // epsilon
  double DistanceKm = 0;                               // Earth's centre to Moon's centre
  double OpticalLongitude = 0, OpticalLatitude = 0;    // l', b'
  double PhysicalLongitude = 0, PhysicalLatitude = 0;  // l'', b''
  double Longitude = 0, Latitude = 0;                  // total libration l = l' + l'', b = b' + b''
  double PositionAngle = 0;                            // P of the axis
  double ApparentDiameter = 0;                         // geocentric
  double PhaseAngle = 0;                               // i, Sun - Moon - Earth
  double IlluminatedFraction = 0;                      // k, 0 to 1
  double BrightLimbAngle = 0;  // chi, position angle of the bright limb's midpoint
  double SiderealTime = 0;     // apparent, at Greenwich, [0, 360); only seen from a place
};

struct MoonSample {
  Instant At;
  MoonState Moon;
};

// ---- Computation -------------------------------------------------------------

struct Observer;  // ephem/Topocentric.h

MoonState ComputeMoon(Instant t);  // at an instant of UTC
// At an instant of TT, from the Earth's centre or from an observer on its surface.
MoonState ComputeMoonTt(TtDate tt, const Observer* from = nullptr);
// Only the Moon's place, for searches that sample it densely:
// RightAscension, Declination, DistanceKm, ApparentDiameter and
// SiderealTime, the rest 0. The geocentric Moon is read between hourly
// knots of eraMoon98 (within 0.2 m of it, 0.0001"); neither the Earth nor
// the libration is computed.
MoonState ComputeMoonPlaceTt(TtDate tt, const Observer* from);

// count >= 2 samples evenly from t - AnomalisticMonth / 2 to t + AnomalisticMonth / 2;
// with an odd count the middle sample is t itself, as ComputeMoon gives it.
// The others read eraMoon98 between hourly knots (within 0.2 m of it), so
// the series of a month taken again a step later costs little.
std::vector<MoonSample> MonthSeries(Instant t, int count);

// The perigee nearest t (to a minute): the instant of a smallest distance
// within the month around it, never the edge of a span.
Instant PerigeeInMonth(Instant t);

}  // namespace ephem
