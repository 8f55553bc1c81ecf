// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's place, libration, axis and phase against Meeus's worked
// examples, and the physics any month must show.
#include <erfa.h>
#include <erfam.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "ephem/Moon.h"

namespace {

using ephem::MoonState;

// Tolerances, named once.
constexpr double AngleTolerance = 0.01;   // [degrees]
constexpr double AxisTolerance = 0.02;    // P and chi [degrees]
constexpr double DistanceTolerance = 15;  // [km]
constexpr double FractionTolerance = 0.0005;
constexpr double NutationTolerance = 1e-5;   // against ERFA itself [degrees], 0.04"
constexpr double ObliquityTolerance = 1e-4;  // the book's IAU 1980 values differ by 0.04" [degrees]

// J. Meeus, Astronomical Algorithms (2nd ed.), Examples 47.a, 48.a and 53.a:
// 1992-04-12 0h TT.
constexpr ephem::TtDate MeeusDate{2448724.5, 0};

TEST(Moon, MatchesMeeusWorkedExamples) {
  const MoonState m = ephem::ComputeMoonTt(MeeusDate);
  struct Case {
    const char* what;
    double value, expected, tolerance;
  };
  const Case cases[] = {
      {"apparent longitude", m.EclipticLongitude, 133.167265, AngleTolerance},
      {"mean longitude", m.EclipticLongitude - m.NutationLongitude, 133.162655, AngleTolerance},
      {"latitude", m.EclipticLatitude, -3.229126, AngleTolerance},
      {"distance", m.DistanceKm, 368409.7, DistanceTolerance},
      {"nutation in longitude", m.NutationLongitude, 0.004610, ObliquityTolerance},
      {"true obliquity", m.TrueObliquity, 23.440636, ObliquityTolerance},
      {"right ascension", m.RightAscension, 134.688470, AngleTolerance},
      {"declination", m.Declination, 13.768368, AngleTolerance},
      {"optical longitude", m.OpticalLongitude, -1.206, AngleTolerance},
      {"optical latitude", m.OpticalLatitude, 4.194, AngleTolerance},
      {"physical longitude", m.PhysicalLongitude, -0.025, AngleTolerance},
      {"physical latitude", m.PhysicalLatitude, 0.006, AngleTolerance},
      {"total longitude", m.Longitude, -1.23, AngleTolerance},
      {"total latitude", m.Latitude, 4.20, AngleTolerance},
      {"position angle", m.PositionAngle, 15.08, AxisTolerance},
      {"phase angle", m.PhaseAngle, 69.0756, AngleTolerance},
      {"illuminated fraction", m.IlluminatedFraction, 0.6786, FractionTolerance},
      // The book prints 285.0, rounded; its own alpha0 = 20.6579, delta0 = 8.6964,
      // alpha and delta give 285.044.
      {"bright limb", m.BrightLimbAngle, 285.044, AxisTolerance},
      {"apparent diameter", m.ApparentDiameter, 2 * 358473400 / 368409.7 / 3600,
       AngleTolerance / 100},
  };
  for (const Case& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.what;
}

// Nutation and the Earth come from knots at whole days; between them the
// values must still be ERFA's.
TEST(Moon, InterpolatesNutationAndTheSunBetweenDays) {
  for (const double f : {0.0, 0.25, 0.5, 0.9}) {
    const ephem::TtDate tt{2461396.5, f};
    double dpsi, deps;
    eraNut06a(tt.Tt1, tt.Tt2, &dpsi, &deps);
    const MoonState m = ephem::ComputeMoonTt(tt);
    EXPECT_NEAR(m.NutationLongitude, dpsi / ERFA_DD2R, NutationTolerance) << f;
    EXPECT_NEAR(m.TrueObliquity, (eraObl06(tt.Tt1, tt.Tt2) + deps) / ERFA_DD2R, NutationTolerance)
        << f;
  }
  // The phase from the interpolated Earth is continuous across a knot.
  const double before = ephem::ComputeMoonTt({2461396.5, -1e-7}).BrightLimbAngle;
  const double after = ephem::ComputeMoonTt({2461396.5, 1e-7}).BrightLimbAngle;
  EXPECT_NEAR(before, after, 1e-4);
}

double CircularDifference(double a, double b) {  // [degrees]
  return std::fabs(std::remainder(a - b, 360.0));
}

// Over a month sampled hourly, at the ends of the checked range and tonight:
// the bounds of libration, axis, phase and size, and no jumps.
TEST(Moon, StaysInItsBoundsAndContinuousOverAMonth) {
  for (const char* start : {"1900-01-01", "2026-12-07", "2100-12-01"}) {
    const ephem::Instant t0 = *ephem::ParseInstant(start);
    MoonState previous = ephem::ComputeMoon(t0);
    double maxL = 0, maxB = 0;
    for (int hour = 1; hour <= 30 * 24; ++hour) {
      const MoonState m = ephem::ComputeMoon(ephem::AddDays(t0, hour / 24.0));
      SCOPED_TRACE(std::string(start) + " + " + std::to_string(hour) + " h");
      ASSERT_LE(std::fabs(m.Longitude), 8.2);
      ASSERT_LE(std::fabs(m.Latitude), 7.0);
      ASSERT_TRUE(m.PositionAngle <= 25 || m.PositionAngle >= 335) << m.PositionAngle;
      ASSERT_GE(m.IlluminatedFraction, 0);
      ASSERT_LE(m.IlluminatedFraction, 1);
      ASSERT_GT(m.ApparentDiameter, 0.49);
      ASSERT_LT(m.ApparentDiameter, 0.57);
      ASSERT_LT(std::fabs(m.Longitude - previous.Longitude), 0.1);
      ASSERT_LT(std::fabs(m.Latitude - previous.Latitude), 0.1);
      ASSERT_LT(CircularDifference(m.PositionAngle, previous.PositionAngle), 0.5);
      maxL = std::fmax(maxL, std::fabs(m.Longitude));
      maxB = std::fmax(maxB, std::fabs(m.Latitude));
      previous = m;
    }
    // A month reaches a good part of its libration both ways.
    EXPECT_GT(maxL, 4) << start;
    EXPECT_GT(maxB, 5) << start;
  }
}

TEST(MonthSeries, SpansTheAnomalisticMonthAroundTheInstant) {
  const ephem::Instant t = *ephem::ParseInstant("2026-12-22T18:00");
  const auto series = ephem::MonthSeries(t, 5);
  ASSERT_EQ(series.size(), 5u);
  EXPECT_EQ(series[2].At, t);
  EXPECT_NEAR(ephem::DaysBetween(series.front().At, t), ephem::AnomalisticMonth / 2, 1e-9);
  EXPECT_NEAR(ephem::DaysBetween(t, series.back().At), ephem::AnomalisticMonth / 2, 1e-9);
  EXPECT_EQ(series[2].Moon.Longitude, ephem::ComputeMoon(t).Longitude);
}

// The samples away from the instant read the Moon between hourly knots
// kept from one series to the next: they stay with the full computation
// when the series steps on by an hour, jumps by years (every knot taken
// anew) and comes back.
TEST(MonthSeries, SamplesBetweenKnotsAgreeWithTheFullComputation) {
  constexpr double DegreesWithin = 1e-7, KmWithin = 1e-3;  // the knots' 0.2 m is 3e-8 degrees
  for (const char* at :
       {"2026-12-22T18:00", "2026-12-22T19:00", "1931-05-03T07:17", "2026-12-22T18:30"}) {
    SCOPED_TRACE(at);
    for (const ephem::MoonSample& s : ephem::MonthSeries(*ephem::ParseInstant(at), 41)) {
      const ephem::MoonState full = ephem::ComputeMoon(s.At);
      EXPECT_NEAR(s.Moon.Longitude, full.Longitude, DegreesWithin);
      EXPECT_NEAR(s.Moon.Latitude, full.Latitude, DegreesWithin);
      EXPECT_NEAR(s.Moon.PositionAngle, full.PositionAngle, DegreesWithin);
      EXPECT_NEAR(s.Moon.DistanceKm, full.DistanceKm, KmWithin);
    }
  }
}

// Every instant of half a year, two days apart, finds the perigee an hourly
// scan of the ephemeris' own distance shows nearest it: also where that
// perigee lies beyond the month centred on the instant.
TEST(PerigeeInMonth, IsTheNearestPerigeeOfAnHourlyScan) {
  const ephem::Instant from = *ephem::ParseInstant("2026-01-01");
  constexpr int Hours = 200 * 24, Neighbourhood = 8 * 24;
  std::vector<double> d(Hours + 1);
  for (int h = 0; h <= Hours; ++h)
    d[h] = ephem::ComputeMoon(ephem::AddDays(from, h / 24.0)).DistanceKm;
  std::vector<ephem::Instant> scanned;
  for (int h = Neighbourhood; h <= Hours - Neighbourhood; ++h) {
    bool least = true;
    for (int k = h - Neighbourhood; k <= h + Neighbourhood && least; ++k) least = d[k] >= d[h];
    if (least) scanned.push_back(ephem::AddDays(from, h / 24.0));
  }
  ASSERT_GE(scanned.size(), 6u);
  for (double day = 24; day <= 176; day += 2) {  // nearest perigees inside the checked scan
    const ephem::Instant t = ephem::AddDays(from, day);
    const ephem::Instant p = ephem::PerigeeInMonth(t);
    ephem::Instant nearest = scanned.front();
    for (const ephem::Instant s : scanned)
      if (std::fabs(ephem::DaysBetween(t, s)) < std::fabs(ephem::DaysBetween(t, nearest)))
        nearest = s;
    EXPECT_LE(std::fabs(ephem::DaysBetween(nearest, p)) * 24, 0.5) << ephem::FormatInstant(t);
    const double least = ephem::ComputeMoon(p).DistanceKm;
    for (const double minutes : {-2.0, 2.0})
      EXPECT_GT(ephem::ComputeMoon(ephem::AddDays(p, minutes / 1440)).DistanceKm, least);
  }
}

// Published perigees (centre to centre), found from a week before and after.
TEST(PerigeeInMonth, MatchesPublishedPerigees) {
  constexpr double MinutesTolerance = 3;  // published to the minute
  const struct {
    const char* at;
    double km;
  } cases[] = {{"2016-11-14T11:23", 356509}, {"2034-11-25T22:07", 356445}};
  for (const auto& c : cases) {
    const ephem::Instant published = *ephem::ParseInstant(c.at);
    for (const double days : {-7.0, 7.0}) {
      const ephem::Instant p = ephem::PerigeeInMonth(ephem::AddDays(published, days));
      EXPECT_NEAR(ephem::DaysBetween(published, p) * 1440, 0, MinutesTolerance) << c.at;
      EXPECT_NEAR(ephem::ComputeMoon(p).DistanceKm, c.km, DistanceTolerance) << c.at;
    }
  }
}

// The ephemeris before it took nutation from IAU 2000B between knots and the
// Earth from eraPlan94 corrected towards eraEpv00: its table rows (8 digits)
// every 53 days over 1900-2100 and at the 200 days nearest new or full
// Moon, where the bright limb's angle hangs most on the Sun.
TEST(Moon, FastSeriesKeepEveryValueOfThePreciseOnes) {
  constexpr double AngleChange = 0.0005;      // [degrees]
  constexpr double FractionChange = 0.00005;  // k
  constexpr double DistanceChange = 0.01;     // [km]
  std::ifstream in(LIBRATION_EPHEM_DATA "/moon_1900_2100.csv");
  ASSERT_TRUE(in) << "the fixture";
  std::string line;
  std::getline(in, line);
  int rows = 0;
  while (std::getline(in, line)) {
    std::istringstream cells(line);
    std::string utc, cell;
    std::getline(cells, utc, ',');
    const auto t = ephem::ParseInstant(utc);
    ASSERT_TRUE(t) << utc;
    const MoonState m = ephem::ComputeMoon(*t);
    const double now[] = {m.Longitude,           m.Latitude,        m.PositionAngle,
                          m.OpticalLongitude,    m.OpticalLatitude, m.PhysicalLongitude,
                          m.PhysicalLatitude,    m.DistanceKm,      m.ApparentDiameter,
                          m.IlluminatedFraction, m.BrightLimbAngle};
    for (std::size_t i = 0; i < std::size(now) && std::getline(cells, cell, ','); ++i) {
      double change = std::fabs(now[i] - std::stod(cell));
      if (i == 0 || i == 2 || i == 3 || i == 10) change = std::fmin(change, 360 - change);
      const double most = i == 7 ? DistanceChange : i == 9 ? FractionChange : AngleChange;
      EXPECT_LE(change, most) << utc << " column " << i + 1;
    }
    ++rows;
  }
  EXPECT_EQ(rows, 1584);
}

}  // namespace
