// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's charts: the ephemeris sampled over the span, its perigees
// found month by month, and the model's orbit stretched between them.
#include "librationcharts/MoonCharts.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "ephem/Moon.h"
#include "ephem/Topocentric.h"
#include "model/ParameterSets.h"
#include "platform/Translate.h"

namespace sim {

namespace {

constexpr double SamplesPerDay = 24;  // hourly, fewer over long spans
constexpr int MaxSamples = 4801;
constexpr double ShortestMonth = 20;  // [days]: consecutive perigees lie further apart

// The real Moon in the charts' colours, the model in paler ones beside it.
constexpr platform::Color ModelLongitudeColor = platform::MakeColor(130, 185, 245);
constexpr platform::Color ModelLatitudeColor = platform::MakeColor(245, 150, 150);
constexpr platform::Color ModelLoopColor = platform::MakeColor(230, 140, 0);

// The perigees from the last one before from to the first one after to.
std::vector<ephem::Instant> PerigeesAround(ephem::Instant from, ephem::Instant to) {
  const double month = ephem::AnomalisticMonth;
  ephem::Instant p = ephem::PerigeeInMonth(from);
  while (p > from) p = ephem::PerigeeInMonth(ephem::AddDays(p, -month));
  std::vector<ephem::Instant> perigees{p};
  while (perigees.back() < to) {
    const ephem::Instant next = ephem::PerigeeInMonth(ephem::AddDays(perigees.back(), month));
    if (ephem::DaysBetween(perigees.back(), next) < ShortestMonth)
      throw std::logic_error("perigee search did not advance");
    perigees.push_back(next);
  }
  return perigees;
}

}  // namespace

LibrationCharts RealMoonCharts(ephem::Instant from, ephem::Instant to, ephem::Instant origin,
                               const std::string& axisTitle, double unitsPerDay,
                               const ephem::Place* place) {
  using platform::TrScreen;
  const double span = ephem::DaysBetween(from, to);
  const int count =
      std::clamp(static_cast<int>(std::ceil(span * SamplesPerDay)) + 1, 2, MaxSamples);
  const std::vector<ephem::Instant> perigees = PerigeesAround(from, to);
  const LibrationSeries model =
      ModelSeriesFor(true, MoonSet.Eccentricity, MoonSet.AxisTilt, MoonSet.PoleAwayAnomaly);

  chart::Curve realL{
      {}, {}, LongitudeColor, TrScreen("MoonCharts", "L: wirklicher Mond"), WrapJump};
  chart::Curve realB{{}, {}, LatitudeColor, TrScreen("MoonCharts", "B: wirklicher Mond"), WrapJump};
  chart::Curve modelL{{}, {}, ModelLongitudeColor, TrScreen("MoonCharts", "L: Modell"), WrapJump};
  chart::Curve modelB{{}, {}, ModelLatitudeColor, TrScreen("MoonCharts", "B: Modell"), WrapJump};
  chart::Curve realLoop{
      {}, {}, LoopColor, TrScreen("MoonCharts", "wirklicher Mond (L, B)"), WrapJump};
  // Seconds to the nanosecond, which the instants just hold: the end of a
  // millisecond falls on its tick.
  const auto axisTime = [&](ephem::Instant t) -> Real {
    const Real x = ephem::DaysBetween(origin, t) * unitsPerDay;
    return unitsPerDay > 1 ? std::round(x * 1e9L) / 1e9L : x;
  };
  std::vector<double> distance;
  std::size_t month = 0;  // perigees[month] <= t < perigees[month + 1]
  for (int n = 0; n < count; ++n) {
    const ephem::Instant t = ephem::AddDays(from, span * n / (count - 1));
    const ephem::MoonState m = place ? ephem::ComputeMoon(t, *place) : ephem::ComputeMoon(t);
    const Real day = axisTime(t);
    realL.X.push_back(day), realL.Y.push_back(m.Longitude);
    realB.X.push_back(day), realB.Y.push_back(m.Latitude);
    realLoop.X.push_back(m.Longitude), realLoop.Y.push_back(m.Latitude);
    distance.push_back(m.DistanceKm);

    while (month + 2 < perigees.size() && !(t < perigees[month + 1])) ++month;
    const Real fraction = ephem::DaysBetween(perigees[month], t) /
                          ephem::DaysBetween(perigees[month], perigees[month + 1]);
    Real l, b;
    ModelAt(model, fraction, l, b);
    modelL.X.push_back(day), modelL.Y.push_back(l);
    modelB.X.push_back(day), modelB.Y.push_back(b);
  }
  chart::Curve modelLoop{model.Longitude, model.Latitude, ModelLoopColor,
                         TrScreen("MoonCharts", "Modell (L, B) über einen Umlauf"), WrapJump};

  LibrationCharts c;
  c.TimeTitle = TrScreen("MoonCharts", "L und B der Scheibenmitte: wirklicher Mond und Modell");
  c.LoopTitle = TrScreen("MoonCharts", "Schleife der Scheibenmitte: B über L");
  c.TimeAxisTitle = axisTitle;
  c.TimeLow = axisTime(from);
  c.TimeHigh = axisTime(to);
  c.TimeCurves = {modelL, modelB, realL, realB};
  c.LoopCurves = {modelLoop, realLoop};
  c.TimeNote = TrScreen("MoonCharts",
                        "Modell: Parameter des Mondes (parameter/mond.txt), je ein Umlauf von "
                        "Perigäum zu Perigäum");
  c.LoopNote = TrScreen("MoonCharts", "gleicher Maßstab auf beiden Achsen");

  // The real apses within the span: each perigee, and the farthest sample
  // between two of them; labelled once.
  const auto sampleAt = [&](ephem::Instant t) {
    return static_cast<std::size_t>(std::lround(ephem::DaysBetween(from, t) / span * (count - 1)));
  };
  bool perigeeLabelled = false, apogeeLabelled = false;
  for (std::size_t k = 0; k + 1 < perigees.size(); ++k) {
    if (!(perigees[k] < from)) {
      const ephem::MoonState m = ephem::ComputeMoon(perigees[k]);
      c.LoopMarks.push_back({m.Longitude, m.Latitude, ApsisColor,
                             perigeeLabelled ? "" : TrScreen("MoonCharts", "Perigäum")});
      perigeeLabelled = true;
    }
    const std::size_t first = perigees[k] < from ? 0 : sampleAt(perigees[k]);
    const std::size_t last = perigees[k + 1] < to ? sampleAt(perigees[k + 1]) : count - 1;
    const auto farthest = std::max_element(distance.begin() + first, distance.begin() + last + 1);
    const std::size_t i = static_cast<std::size_t>(farthest - distance.begin());
    // An apogee only where the distance turns within the span, not at its ends.
    if (i > 0 && i + 1 < distance.size()) {
      c.LoopMarks.push_back({realLoop.X[i], realLoop.Y[i], ApsisColor,
                             apogeeLabelled ? "" : TrScreen("MoonCharts", "Apogäum")});
      apogeeLabelled = true;
    }
  }
  // The model's apses, unlabelled, in its colour.
  c.LoopMarks.push_back(
      {model.Longitude[model.Periapsis], model.Latitude[model.Periapsis], ModelLoopColor, ""});
  c.LoopMarks.push_back(
      {model.Longitude[model.Apoapsis], model.Latitude[model.Apoapsis], ModelLoopColor, ""});
  return c;
}

LibrationCharts RealMoonMonthCharts(ephem::Instant t, const ephem::Place* place) {
  const double half = ephem::AnomalisticMonth / 2;
  const std::string title = platform::Arg(platform::TrScreen("MoonCharts", "Tage vor und nach %1"),
                                          {ephem::FormatInstant(t)});
  LibrationCharts c =
      RealMoonCharts(ephem::AddDays(t, -half), ephem::AddDays(t, half), t, title, 1, place);
  const ephem::MoonState now = place ? ephem::ComputeMoon(t, *place) : ephem::ComputeMoon(t);
  MarkCurrentPoint(c, 0, now.Longitude, now.Latitude);
  return c;
}

}  // namespace sim
