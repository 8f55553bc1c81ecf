// SPDX-License-Identifier: GPL-3.0-or-later
// The place turned with the Earth: Greenwich apparent sidereal time from
// ERFA's IAU 2006 mean sidereal time and the equation of the equinoxes
// (its complementary terms, under 0.003", left out), then from the true
// equator of date into the mean ecliptic of date the Moon is computed in.
#include "ephem/Topocentric.h"

#include <erfa.h>

#include <cmath>

namespace ephem {

Observer ObserverAt(const Place& place, Instant t) {
  Observer o;
  o.Ut1Day = t.Day;
  o.Ut1Fraction = t.Fraction;
  TerrestrialPosition(place, o.Terrestrial);
  return o;
}

void ObserverOfDate(const Observer& observer, TtDate tt, double dpsi, double epsilon,
                    double position[3], double& siderealTime) {
  siderealTime = eraAnp(eraGmst06(observer.Ut1Day, observer.Ut1Fraction, tt.Tt1, tt.Tt2) +
                        dpsi * std::cos(epsilon));
  const double* r = observer.Terrestrial;
  // True equator and equinox of date.
  const double ct = std::cos(siderealTime), st = std::sin(siderealTime);
  const double x = r[0] * ct - r[1] * st, y = r[0] * st + r[1] * ct, z = r[2];
  // True ecliptic and equinox of date.
  const double ce = std::cos(epsilon), se = std::sin(epsilon);
  const double ye = y * ce + z * se, ze = -y * se + z * ce;
  // The mean equinox: ecliptic longitudes less the nutation in longitude.
  const double cp = std::cos(dpsi), sp = std::sin(dpsi);
  position[0] = x * cp + ye * sp;
  position[1] = -x * sp + ye * cp;
  position[2] = ze;
}

MoonState ComputeMoon(Instant t, const Place& place) {
  const Observer observer = ObserverAt(place, t);
  return ComputeMoonTt(ToTt(t), &observer);
}

}  // namespace ephem
