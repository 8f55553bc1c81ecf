// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon from a place, computed by taking the place's vector off the
// Moon's, against Meeus's own approximations (Astronomical Algorithms,
// 2nd ed.: ch. 40 for the parallax in right ascension and declination,
// ch. 53 for the corrections to l, b and P), the diurnal libration's size
// and period, and the place's text form.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "ephem/Horizon.h"
#include "ephem/Place.h"
#include "ephem/Topocentric.h"

namespace {

using ephem::MoonState;
using ephem::Place;

constexpr double Deg = std::numbers::pi / 180;
constexpr double MeeusTolerance = 0.005;  // [degrees]
constexpr double VectorTolerance = 1e-4;  // the same geometry, other rounding [degrees]
constexpr double LunarDay = 1.0350;       // mean interval between the Moon's transits [days]

double Signed(double degrees) {
  return std::remainder(degrees, 360.0);
}

// The poles, the equator, both hemispheres and a place 3 km up.
const Place Places[] = {
    {90, 0, 0},       {-90, 0, 0},           {0, 0, 0},
    {0, 100, 0},      {52.52, 13.40, 34},    {-33.87, 151.21, 0},
    {64.1, -21.9, 0}, {-16.5, -68.15, 3000}, {19.82, -155.47, 4200},
};

using Vector = std::array<double, 3>;

double Dot(const Vector& a, const Vector& b) {
  return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// The line of sight and the directions of north and east on the sky there.
struct Sky {
  Vector sight, north, east;
};

Sky SkyAt(double alpha, double delta) {
  const double ca = std::cos(alpha), sa = std::sin(alpha), cd = std::cos(delta),
               sd = std::sin(delta);
  return {{cd * ca, cd * sa, sd}, {-sd * ca, -sd * sa, cd}, {-sa, ca, 0}};
}

// The Moon's north pole from a disc's latitude b and axis P [rad].
Vector PoleOnSky(const MoonState& m, double b, double P) {
  const Sky sky = SkyAt(m.RightAscension * Deg, m.Declination * Deg);
  Vector pole;
  for (int i = 0; i < 3; ++i)
    pole[i] = -std::sin(b) * sky.sight[i] +
              std::cos(b) * (std::cos(P) * sky.north[i] + std::sin(P) * sky.east[i]);
  return pole;
}

ephem::Instant At(const char* text) {
  return *ephem::ParseInstant(text);
}

TEST(Topocentric, MatchesMeeusParallaxAndLibrationCorrections) {
  constexpr double EarthRadiusAu = 6378137.0 / ERFA_DAU;  // WGS84
  for (const Place& place : Places) {
    double r[3];
    ephem::TerrestrialPosition(place, r);
    const double rhoCos = std::hypot(r[0], r[1]) / EarthRadiusAu, rhoSin = r[2] / EarthRadiusAu;
    const double rho = std::hypot(rhoCos, rhoSin), phiC = std::atan2(rhoSin, rhoCos);
    for (int n = 0; n < 24; ++n) {
      const ephem::Instant t = ephem::AddDays(At("2026-12-01"), n * 1.23);
      const MoonState geo = ephem::ComputeMoon(t), topo = ephem::ComputeMoon(t, place);
      SCOPED_TRACE(std::to_string(place.Latitude) + "," + std::to_string(place.Longitude) + " " +
                   ephem::FormatInstant(t));
      const double alpha = geo.RightAscension * Deg, delta = geo.Declination * Deg;
      const double H = (topo.SiderealTime + place.Longitude) * Deg - alpha;
      const double sinPi = EarthRadiusAu / (geo.DistanceKm * 1000 / ERFA_DAU);

      // Ch. 40, the rigorous parallax.
      const double dAlpha =
          std::atan2(-rhoCos * sinPi * std::sin(H), std::cos(delta) - rhoCos * sinPi * std::cos(H));
      const double deltaTopo = std::atan2((std::sin(delta) - rhoSin * sinPi) * std::cos(dAlpha),
                                          std::cos(delta) - rhoCos * sinPi * std::cos(H));
      EXPECT_NEAR(Signed(topo.RightAscension - (alpha + dAlpha) / Deg), 0, MeeusTolerance);
      EXPECT_NEAR(topo.Declination, deltaTopo / Deg, MeeusTolerance);

      // Ch. 53: Q the parallactic angle about the place's radius, z the
      // geocentric zenith distance, pi' the parallax towards the zenith.
      const double Q = std::atan2(
          std::cos(phiC) * std::sin(H),
          std::cos(delta) * std::sin(phiC) - std::sin(delta) * std::cos(phiC) * std::cos(H));
      const double z = std::acos(std::sin(delta) * std::sin(phiC) +
                                 std::cos(delta) * std::cos(phiC) * std::cos(H));
      const double piPrime = rho * std::asin(sinPi) * (std::sin(z) + 0.0084 * std::sin(2 * z));
      const double P = geo.PositionAngle * Deg, b = geo.Latitude * Deg;
      const double dl = -piPrime * std::sin(Q - P) / std::cos(b);
      const double db = piPrime * std::cos(Q - P);
      // The last term with the topocentric declination: with the geocentric
      // one this first-order form strays by up to 0.011 degrees.
      const double dP =
          dl * std::sin(b + db) - piPrime * std::sin(Q) * std::tan(topo.Declination * Deg);
      EXPECT_NEAR(Signed(topo.Longitude - geo.Longitude - dl / Deg), 0, MeeusTolerance);
      EXPECT_NEAR(topo.Latitude - geo.Latitude - db / Deg, 0, MeeusTolerance);
      EXPECT_NEAR(Signed(topo.PositionAngle - geo.PositionAngle - dP / Deg), 0, MeeusTolerance);
      // The Moon's pole is the same from anywhere: carried from the geocentric
      // disc onto the topocentric line of sight, it gives P and b exactly.
      const Vector pole = PoleOnSky(geo, b, P);
      const Sky sky = SkyAt(topo.RightAscension * Deg, topo.Declination * Deg);
      EXPECT_NEAR(
          Signed(std::atan2(Dot(pole, sky.east), Dot(pole, sky.north)) / Deg - topo.PositionAngle),
          0, VectorTolerance);
      EXPECT_NEAR(std::asin(-Dot(pole, sky.sight)) / Deg, topo.Latitude, VectorTolerance);
      // The distance to the place and the size that follows from it.
      EXPECT_NEAR(topo.DistanceKm * topo.ApparentDiameter, geo.DistanceKm * geo.ApparentDiameter,
                  1e-6 * geo.DistanceKm);
    }
  }
}

// The place's own libration: within 1.1 degrees of the geocentric one, as
// large as the parallax at the equator, and repeating after a lunar day.
TEST(Topocentric, DiurnalLibrationHasItsSizeAndDailyPeriod) {
  for (const Place& place : {Place{0, 0, 0}, Place{52.52, 13.40, 0}, Place{-33.87, 151.21, 0}}) {
    double largest = 0, largestChange = 0;
    for (int hour = 0; hour < 48; ++hour) {
      const ephem::Instant t = ephem::AddDays(At("2026-12-20"), hour / 24.0);
      const auto diurnal = [&](ephem::Instant at) {
        const MoonState geo = ephem::ComputeMoon(at), topo = ephem::ComputeMoon(at, place);
        return std::pair{Signed(topo.Longitude - geo.Longitude), topo.Latitude - geo.Latitude};
      };
      const auto [dl, db] = diurnal(t);
      EXPECT_LE(std::hypot(dl, db), 1.1);
      largest = std::max(largest, std::hypot(dl, db));
      const auto [dlDay, dbDay] = diurnal(ephem::AddDays(t, LunarDay));
      EXPECT_NEAR(dlDay, dl, 0.1);
      EXPECT_NEAR(dbDay, db, 0.1);
      const auto [dlHalf, dbHalf] = diurnal(ephem::AddDays(t, LunarDay / 2));
      largestChange = std::max(largestChange, std::hypot(dlHalf - dl, dbHalf - db));
    }
    EXPECT_GT(largest, 0.75) << place.Latitude;
    EXPECT_GT(largestChange, 1.2) << place.Latitude;
  }
}

TEST(Horizon, AltitudeAzimuthAndParallacticAngleAroundTheSky) {
  const Place berlin{52.52, 13.40, 0};
  double highest = -90;
  ephem::SkyPosition atHighest;
  for (int minute = 0; minute < 25 * 60; minute += 5) {
    const ephem::Instant t = ephem::AddDays(At("2026-12-22"), minute / 1440.0);
    const ephem::SkyPosition s = ephem::InSky(ephem::ComputeMoon(t, berlin), berlin);
    ASSERT_GE(s.Azimuth, 0);
    ASSERT_LT(s.Azimuth, 360);
    ASSERT_GT(s.ParallacticAngle, -180);
    ASSERT_LE(s.ParallacticAngle, 180);
    // East of the meridian before the transit, the zenith turned the other way.
    if (std::fabs(s.HourAngle) > 1 && std::fabs(s.HourAngle) < 179) {
      EXPECT_EQ(s.HourAngle > 0, s.Azimuth > 180) << minute;
      EXPECT_EQ(s.HourAngle > 0, s.ParallacticAngle > 0) << minute;
    }
    if (s.Altitude > highest) {
      highest = s.Altitude;
      atHighest = s;
    }
  }
  // North of the Moon's declination it culminates due south, q near 0.
  EXPECT_NEAR(atHighest.Azimuth, 180, 1.5);
  EXPECT_NEAR(atHighest.ParallacticAngle, 0, 1.5);
}

// Saemundsson's refraction: 34' for a body seen on the horizon, about 5.4'
// at 10 degrees, and no jump below the horizon.
TEST(Horizon, Refraction) {
  EXPECT_NEAR(ephem::Refraction(-0.575) * 60, 34.4, 0.2);
  EXPECT_NEAR(ephem::Refraction(10) * 60, 5.4, 0.1);
  EXPECT_NEAR(ephem::Refraction(90) * 60, 0, 0.01);
  EXPECT_EQ(ephem::Refraction(-5), ephem::Refraction(-2));
}

TEST(Place, ReadsItsTextFormAndRefusesTheRest) {
  struct Good {
    const char* text;
    double latitude, longitude, height;
  };
  for (const Good& c :
       {Good{"52.52,13.40", 52.52, 13.40, 0}, Good{"-90,-180,-500", -90, -180, -500},
        Good{"90,180,9000", 90, 180, 9000}, Good{"0,0,3000.5", 0, 0, 3000.5}}) {
    const auto p = ephem::ParsePlace(c.text);
    ASSERT_TRUE(p) << c.text;
    EXPECT_EQ(p->Latitude, c.latitude);
    EXPECT_EQ(p->Longitude, c.longitude);
    EXPECT_EQ(p->Height, c.height);
  }
  for (const char* bad : {"", "52.52", "52.52,", ",13.4", "52.52,13.40,0,1", "52,52,13,40",
                          "90.1,0", "-90.5,0", "0,180.01", "0,-181", "0,0,-501", "0,0,9000.1",
                          "nan,0", "0,inf", "52.5x,13", " 52,13", "52;13", "52.52,13.40,"})
    EXPECT_FALSE(ephem::ParsePlace(bad)) << bad;
}

TEST(Place, LiesOnTheEllipsoid) {
  double pole[3], equator[3], high[3];
  ephem::TerrestrialPosition({90, 0, 0}, pole);
  ephem::TerrestrialPosition({0, 90, 0}, equator);
  ephem::TerrestrialPosition({0, 90, 3000}, high);
  EXPECT_NEAR(pole[2] * ERFA_DAU, 6356752.3, 0.1);
  EXPECT_NEAR(equator[1] * ERFA_DAU, 6378137.0, 0.1);
  EXPECT_NEAR(std::fabs(equator[0]) * ERFA_DAU, 0, 1e-6);
  EXPECT_NEAR((high[1] - equator[1]) * ERFA_DAU, 3000, 1e-3);
}

}  // namespace
