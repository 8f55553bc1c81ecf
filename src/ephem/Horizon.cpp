// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon of a place: the hour angle from the local apparent sidereal
// time, then the usual spherical triangle with the geodetic latitude (the
// zenith is the ellipsoid's normal).
#include "ephem/Horizon.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "math/Mathe.h"

namespace ephem {

namespace {

constexpr double Deg = std::numbers::pi / 180;

double Signed(double degrees) {  // into (-180, 180]
  return mathe::FoldSigned(degrees, 360.0);
}

}  // namespace

SkyPosition InSky(const MoonState& moon, const Place& place) {
  SkyPosition s;
  s.HourAngle = Signed(moon.SiderealTime + place.Longitude - moon.RightAscension);
  const double h = s.HourAngle * Deg, d = moon.Declination * Deg, phi = place.Latitude * Deg;
  s.Altitude =
      std::asin(std::clamp(std::sin(phi) * std::sin(d) + std::cos(phi) * std::cos(d) * std::cos(h),
                           -1.0, 1.0)) /
      Deg;
  const double azimuth =
      std::atan2(-std::cos(d) * std::sin(h),
                 std::sin(d) * std::cos(phi) - std::cos(d) * std::sin(phi) * std::cos(h)) /
      Deg;
  s.Azimuth = mathe::FoldPositive(azimuth, 360.0);
  // q from its sine and cosine, so the poles and the zenith stay defined.
  s.ParallacticAngle =
      Signed(std::atan2(std::cos(phi) * std::sin(h),
                        std::sin(phi) * std::cos(d) - std::cos(phi) * std::sin(d) * std::cos(h)) /
             Deg);
  return s;
}

double Refraction(double altitude) {
  const double h = std::max(altitude, -2.0);
  return 1.02 / std::tan((h + 10.3 / (h + 5.11)) * Deg) / 60;
}

}  // namespace ephem
