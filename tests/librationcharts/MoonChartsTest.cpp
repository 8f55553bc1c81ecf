// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's charts as data: the ephemeris' curves, the model's orbits
// laid from real perigee to real perigee, the apses on the loop, the month
// around an instant.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ephem/Moon.h"
#include "ephem/Topocentric.h"
#include "librationcharts/MoonCharts.h"
#include "simulator/Simulation.h"

namespace {

using ephem::Instant;

Instant At(const char* text) {
  return *ephem::ParseInstant(text);
}

// The curve labelled label.
const chart::Curve& CurveOf(const std::vector<chart::Curve>& curves, const std::string& label) {
  for (const chart::Curve& c : curves)
    if (c.Label == label) return c;
  ADD_FAILURE() << "no curve " << label;
  return curves.front();
}

// The value of a curve at x, between its samples.
Real ValueAt(const chart::Curve& c, Real x) {
  for (std::size_t i = 1; i < c.X.size(); ++i)
    if (c.X[i] >= x) {
      const Real w = (x - c.X[i - 1]) / (c.X[i] - c.X[i - 1]);
      return c.Y[i - 1] + w * (c.Y[i] - c.Y[i - 1]);
    }
  return c.Y.back();
}

// The real perigees strictly inside (from, to): those nearest guesses five
// days apart.
std::vector<Instant> Perigees(Instant from, Instant to) {
  std::vector<Instant> found;
  for (double d = -15; d < ephem::DaysBetween(from, to) + 15; d += 5) {
    const Instant p = ephem::PerigeeInMonth(ephem::AddDays(from, d));
    if (from < p && p < to &&
        (found.empty() || ephem::DaysBetween(found.back(), p) > 1))  // each once
      found.push_back(p);
  }
  return found;
}

constexpr double kMinute = 1 / 1440.0;

TEST(MoonCharts, TheModelsPeriapsisFallsOnEveryRealPerigee) {
  const Instant from = At("2026-01-01"), to = At("2026-12-31");
  const sim::LibrationCharts c = sim::RealMoonCharts(from, to, from, "Tage");
  const sim::LibrationSeries model = sim::ModelSeriesFor(true, 0.0549L, 6.8L, 256.3L);
  EXPECT_EQ(c.TimeLow, 0);
  EXPECT_NEAR(double(c.TimeHigh), 364, 1e-9);
  ASSERT_EQ(c.TimeCurves.size(), 4u);
  const chart::Curve& modelL = CurveOf(c.TimeCurves, "L: Modell");
  const chart::Curve& modelB = CurveOf(c.TimeCurves, "B: Modell");
  const chart::Curve& realL = CurveOf(c.TimeCurves, "L: wirklicher Mond");
  const chart::Curve& realB = CurveOf(c.TimeCurves, "B: wirklicher Mond");

  const std::vector<Instant> perigees = Perigees(from, to);
  ASSERT_GE(perigees.size(), 13u);
  for (const Instant p : perigees) {
    SCOPED_TRACE(ephem::FormatInstant(p));
    const Real day = ephem::DaysBetween(from, p);
    // L of the model is 0 there and rising, B its value at periapsis (within
    // what the model turns in a few minutes).
    EXPECT_NEAR(double(ValueAt(modelL, day)), 0, 0.01);
    EXPECT_GT(ValueAt(modelL, day + 1), ValueAt(modelL, day - 1));
    EXPECT_NEAR(double(ValueAt(modelB, day)), double(model.Latitude[0]), 0.01);
  }
  // The real curves are the ephemeris' values at their instants.
  for (const std::size_t i : {std::size_t(0), realL.X.size() / 3, realL.X.size() - 1}) {
    const ephem::MoonState m = ephem::ComputeMoon(ephem::AddDays(from, double(realL.X[i])));
    EXPECT_NEAR(double(realL.Y[i]), m.Longitude, 1e-9);
    EXPECT_NEAR(double(realB.Y[i]), m.Latitude, 1e-9);
  }
  EXPECT_NEAR(double(realL.X.back()), 364, 1e-9);
  // The real Moon's L reaches beyond the model's in some months (the
  // eccentricity of its orbit changes with the Sun), B not beyond 6.9.
  Real maxL = 0, maxB = 0;
  for (std::size_t i = 0; i < realL.Y.size(); ++i)
    maxL = std::max(maxL, std::fabs(realL.Y[i])), maxB = std::max(maxB, std::fabs(realB.Y[i]));
  EXPECT_GT(maxL, 7);
  EXPECT_LT(maxL, 8.2);
  EXPECT_GT(maxB, 6.5);
  EXPECT_LT(maxB, 6.9);
}

TEST(MoonCharts, TheLoopMarksTheRealApsesWithinTheSpanAndTheModels) {
  const Instant from = At("2026-01-01"), to = At("2026-12-31");
  const sim::LibrationCharts c = sim::RealMoonCharts(from, to, from, "Tage");
  const std::vector<Instant> perigees = Perigees(from, to);
  std::vector<chart::Mark> black, labelled;
  for (const chart::Mark& m : c.LoopMarks) {
    if (m.Color == platform::MakeColor(0, 0, 0)) black.push_back(m);
    if (!m.Label.empty()) labelled.push_back(m);
  }
  // Every perigee and the apogee between two of them, labelled once each.
  EXPECT_GE(black.size(), 2 * perigees.size() - 1);
  EXPECT_LE(black.size(), 2 * perigees.size() + 1);
  ASSERT_EQ(labelled.size(), 2u);
  for (const Instant p : perigees) {
    const ephem::MoonState m = ephem::ComputeMoon(p);
    bool marked = false;
    for (const chart::Mark& b : black)
      marked = marked || (std::fabs(double(b.X) - m.Longitude) < 0.01 &&
                          std::fabs(double(b.Y) - m.Latitude) < 0.01);
    EXPECT_TRUE(marked) << ephem::FormatInstant(p);
  }
  EXPECT_EQ(c.LoopMarks.size(), black.size() + 2) << "the model's periapsis and apoapsis";
}

TEST(MoonCharts, TheMonthAroundAnInstantCentresOnIt) {
  const Instant t = At("2026-12-22T18:00Z");
  const sim::LibrationCharts c = sim::RealMoonMonthCharts(t);
  EXPECT_NEAR(double(c.TimeLow), -ephem::AnomalisticMonth / 2, kMinute);
  EXPECT_NEAR(double(c.TimeHigh), ephem::AnomalisticMonth / 2, kMinute);
  ASSERT_TRUE(c.MarkerDay.has_value());
  EXPECT_EQ(*c.MarkerDay, 0);
  EXPECT_NE(c.TimeAxisTitle.find("2026-12-22T18:00:00Z"), std::string::npos) << c.TimeAxisTitle;
  const ephem::MoonState now = ephem::ComputeMoon(t);
  ASSERT_FALSE(c.LoopMarks.empty());
  EXPECT_EQ(c.LoopMarks.back().Label, "jetzt");
  EXPECT_NEAR(double(c.LoopMarks.back().X), now.Longitude, 1e-9);
  EXPECT_NEAR(double(c.LoopMarks.back().Y), now.Latitude, 1e-9);
  // The one perigee of the month lies on the model's periapsis too.
  const Instant p = ephem::PerigeeInMonth(t);
  EXPECT_NEAR(double(ValueAt(CurveOf(c.TimeCurves, "L: Modell"), ephem::DaysBetween(t, p))), 0,
              0.01);
}

TEST(MoonCharts, TheModelRunLeavesTheSimulationAsItWas) {
  sim::Sim = sim::SimState{};
  sim::Sim.MoonMode = false;
  sim::Sim.Eccentricity = 0.3L;
  sim::Sim.OrbitTime = 0.25L;
  sim::Sim.LoopCount = 17;
  const sim::LibrationSeries s = sim::ModelSeriesFor(true, 0.0549L, 6.8L, 256.3L);
  EXPECT_EQ(s.Days.size(), 1001u);
  EXPECT_FALSE(sim::Sim.MoonMode);
  EXPECT_EQ(sim::Sim.Eccentricity, 0.3L);
  EXPECT_EQ(sim::Sim.OrbitTime, 0.25L);
  EXPECT_EQ(sim::Sim.LoopCount, 17);
  // Between the samples the model is interpolated, at the ends it is its ends.
  Real l, b;
  sim::ModelAt(s, 0, l, b);
  EXPECT_EQ(l, s.Longitude[0]);
  EXPECT_EQ(b, s.Latitude[0]);
  sim::ModelAt(s, 0.0015L, l, b);
  EXPECT_NEAR(double(l), double((s.Longitude[1] + s.Longitude[2]) / 2), 1e-12);
  sim::ModelAt(s, 1, l, b);
  EXPECT_NEAR(double(l), double(s.Longitude.back()), 1e-15);
}

// From a place the real curves are the topocentric L and B: they wobble
// about the geocentric ones by up to a degree, once a day.
TEST(MoonCharts, FromAPlaceTheRealCurvesWobbleDaily) {
  const ephem::Instant from = *ephem::ParseInstant("2026-12-20"), to = ephem::AddDays(from, 3);
  const ephem::Place berlin{52.52, 13.40, 0};
  const sim::LibrationCharts geo = sim::RealMoonCharts(from, to, from, "Tage");
  const sim::LibrationCharts topo = sim::RealMoonCharts(from, to, from, "Tage", 1, &berlin);
  const chart::Curve& geoL = CurveOf(geo.TimeCurves, "L: wirklicher Mond");
  const chart::Curve& topoL = CurveOf(topo.TimeCurves, "L: wirklicher Mond");
  ASSERT_EQ(geoL.Y.size(), topoL.Y.size());
  double largest = 0;
  for (std::size_t i = 0; i < topoL.Y.size(); ++i) {
    const ephem::Instant t = ephem::AddDays(from, double(topoL.X[i]));
    EXPECT_NEAR(double(topoL.Y[i]), ephem::ComputeMoon(t, berlin).Longitude, 1e-9);
    largest = std::max(largest, std::fabs(double(topoL.Y[i] - geoL.Y[i])));
  }
  EXPECT_GT(largest, 0.5);
  EXPECT_LT(largest, 1.1);
}

}  // namespace
