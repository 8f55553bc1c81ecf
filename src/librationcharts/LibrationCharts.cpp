// SPDX-License-Identifier: GPL-3.0-or-later
// The libration charts: the model's curves over one orbit, what the two
// charts show, and their drawing side by side.
#include "librationcharts/LibrationCharts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "model/Orbit.h"
#include "platform/Translate.h"

namespace sim {

namespace {

// ---- Constants ---------------------------------------------------------------

constexpr Real MinutesPerDegree = 4;  // of time, as the Earth turns
constexpr Real FullTurn = 360;        // [degrees]

constexpr int TimeIntervals = 10, AngleIntervals = 10, LoopIntervals = 8, AnomalyIntervals = 8;
constexpr std::int32_t MinTickSpacing = 40;  // [pixels]

// Smallest and largest X and Y of curves and marks.
struct Extent {
  Real MinX = std::numeric_limits<Real>::infinity(), MaxX = -MinX, MinY = MinX, MaxY = -MinX;
  void Add(Real x, Real y) {
    MinX = std::min(MinX, x), MaxX = std::max(MaxX, x);
    MinY = std::min(MinY, y), MaxY = std::max(MaxY, y);
  }
};

Extent ExtentOf(const std::vector<chart::Curve>& curves, const std::vector<chart::Mark>& marks) {
  Extent e;
  for (const chart::Curve& c : curves)
    for (std::size_t i = 0; i < std::min(c.X.size(), c.Y.size()); ++i) e.Add(c.X[i], c.Y[i]);
  for (const chart::Mark& m : marks) e.Add(m.X, m.Y);
  return e;
}

void DrawTimeChart(platform::Canvas& canvas, std::int32_t left, std::int32_t top,
                   std::int32_t right, std::int32_t bottom, const LibrationCharts& charts) {
  using chart::TickUnit;
  const Extent e = ExtentOf(charts.TimeCurves, charts.TimeMarks);
  chart::Plot plot =
      chart::LayOut(left, top, right, bottom,
                    chart::ExactAxis(charts.TimeLow, charts.TimeHigh, TimeIntervals,
                                     TickUnit::Number, charts.TimeAxisTitle),
                    chart::RoundAxis(e.MinY, e.MaxY, AngleIntervals, TickUnit::Angle,
                                     platform::TrScreen("LibrationCharts", "L, B [°]")));
  chart::ThinTicks(plot.X, plot.Right - plot.Left, MinTickSpacing, TickUnit::Number);
  chart::ThinTicks(plot.Y, plot.Bottom - plot.Top, MinTickSpacing / 2, TickUnit::Angle);
  chart::WidenToTicks(plot.Y);
  if (charts.MeanAnomalyAxis) {
    plot.HasTop = true;
    plot.Top2 = chart::ExactAxis(0, FullTurn, AnomalyIntervals, TickUnit::Angle,
                                 platform::TrScreen("LibrationCharts", "mittlere Anomalie [°]"));
    chart::ThinTicks(plot.Top2, plot.Right - plot.Left, MinTickSpacing, TickUnit::Angle);
  }
  if (charts.MinutesAxis) {
    plot.HasRight = true;
    plot.Right2 = chart::ExactAxis(plot.Y.Low * MinutesPerDegree, plot.Y.High * MinutesPerDegree,
                                   AngleIntervals, TickUnit::Number,
                                   platform::TrScreen("LibrationCharts", "L [Zeitminuten]"));
    chart::ThinTicks(plot.Right2, plot.Bottom - plot.Top, MinTickSpacing / 2, TickUnit::Number);
  }
  chart::DrawFrame(canvas, plot, left, top, right, bottom, charts.TimeTitle);
  for (const chart::Curve& c : charts.TimeCurves) chart::DrawCurve(canvas, plot, c);
  if (charts.MarkerDay) chart::DrawVerticalMarker(canvas, plot, *charts.MarkerDay, CurrentColor);
  for (const chart::Mark& m : charts.TimeMarks) chart::DrawMark(canvas, plot, m);
  chart::DrawLegend(canvas, plot, right, charts.TimeCurves, charts.TimeNote);
}

void DrawLoopChart(platform::Canvas& canvas, std::int32_t left, std::int32_t top,
                   std::int32_t right, std::int32_t bottom, const LibrationCharts& charts) {
  using chart::TickUnit;
  const Extent e = ExtentOf(charts.LoopCurves, charts.LoopMarks);
  chart::Axis x = chart::RoundAxis(e.MinX, e.MaxX, LoopIntervals, TickUnit::Angle,
                                   platform::TrScreen("LibrationCharts", "L [°]"));
  chart::Axis y = chart::RoundAxis(e.MinY, e.MaxY, LoopIntervals, TickUnit::Angle,
                                   platform::TrScreen("LibrationCharts", "B [°]"));
  // Equal scales may leave too few pixels for the ticks; thinned ticks widen
  // the axes to their step again, and the scales follow once more.
  chart::Plot plot;
  for (int pass = 0; pass < 2; ++pass) {
    plot = chart::LayOut(left, top, right, bottom, x, y);
    chart::EqualScales(plot);
    chart::ThinTicks(plot.X, plot.Right - plot.Left, MinTickSpacing, TickUnit::Angle);
    chart::ThinTicks(plot.Y, plot.Bottom - plot.Top, MinTickSpacing / 2, TickUnit::Angle);
    if (plot.X.Step == x.Step && plot.Y.Step == y.Step) break;
    x = plot.X, y = plot.Y;
    chart::WidenToTicks(x);
    chart::WidenToTicks(y);
  }
  chart::DrawFrame(canvas, plot, left, top, right, bottom, charts.LoopTitle);
  for (const chart::Curve& c : charts.LoopCurves) chart::DrawCurve(canvas, plot, c);
  for (const chart::Mark& m : charts.LoopMarks) chart::DrawMark(canvas, plot, m);
  chart::DrawLegend(canvas, plot, right, charts.LoopCurves, charts.LoopNote);
}

}  // namespace

// ---- The model's curves ----------------------------------------------------

LibrationSeries ModelSeriesFor(bool moonMode, Real eccentricity, Real axisTilt,
                               Real poleAwayAnomaly) {
  LibrationSeries s;
  s.PeriodDays = moonMode ? AnomalisticMonthDays : AnomalisticYearDays;
  RunModel(eccentricity, axisTilt, poleAwayAnomaly, SubStepsPerOrbit, 1, false,
           [&s](std::int64_t, const OrbitState& orbit) {
             const DiscReadouts r = ComputeDiscReadouts(orbit);
             const Real longitude = LongitudeLibrationDegrees(r);
             s.Days.push_back(orbit.OrbitTime * s.PeriodDays);
             s.Longitude.push_back(longitude);
             s.Latitude.push_back(r.CentreLatitude / Degree);
             return true;
           });
  s.Periapsis = 0;
  s.Apoapsis = SubStepsPerOrbit / 2;  // half a period after periapsis
  return s;
}

void ModelAt(const LibrationSeries& series, Real fraction, Real& longitude, Real& latitude) {
  const std::size_t last = series.Longitude.size() - 1;
  const Real at = std::clamp(fraction, Real(0), Real(1)) * last;
  const std::size_t i = std::min(static_cast<std::size_t>(at), last - 1);
  const Real w = at - i;
  const Real l0 = series.Longitude[i], l1 = series.Longitude[i + 1];
  // Across the jump at +-180 degrees the nearer sample stands for both.
  longitude = std::fabs(l1 - l0) > WrapJump ? (w < 0.5L ? l0 : l1) : l0 + w * (l1 - l0);
  latitude = series.Latitude[i] + w * (series.Latitude[i + 1] - series.Latitude[i]);
}

// ---- What the charts show ----------------------------------------------------

LibrationCharts ModelCharts(const LibrationSeries& series, bool moonMode) {
  using platform::TrScreen;
  LibrationCharts c;
  c.TimeTitle = TrScreen("LibrationCharts", "L und B der Scheibenmitte über einen Umlauf");
  c.LoopTitle = TrScreen("LibrationCharts", "Schleife der Scheibenmitte: B über L");
  c.TimeAxisTitle = moonMode ? TrScreen("LibrationCharts", "Tage nach dem Perigäum")
                             : TrScreen("LibrationCharts", "Tage nach dem Perihel");
  c.TimeLow = 0;
  c.TimeHigh = series.PeriodDays;
  c.MeanAnomalyAxis = true;
  c.MinutesAxis = !moonMode;

  chart::Curve longitude{series.Days, series.Longitude, LongitudeColor,
                         TrScreen("LibrationCharts", "L: Länge der Scheibenmitte"), WrapJump};
  chart::Curve latitude{series.Days, series.Latitude, LatitudeColor,
                        TrScreen("LibrationCharts", "B: Breite der Scheibenmitte"), WrapJump};
  c.TimeCurves = {longitude, latitude};
  if (!moonMode)
    c.TimeNote = TrScreen("LibrationCharts",
                          "L in Zeitminuten: die Zeitgleichung bis auf ihren Wert im Perihel");

  c.LoopCurves = {chart::Curve{
      series.Longitude, series.Latitude, LoopColor,
      TrScreen("LibrationCharts", "Scheibenmitte (L, B) über einen Umlauf"), WrapJump}};
  if (!series.Longitude.empty()) {
    const std::size_t p = series.Periapsis, a = series.Apoapsis;
    c.LoopMarks = {
        {series.Longitude[p], series.Latitude[p], ApsisColor,
         moonMode ? TrScreen("LibrationCharts", "Perigäum")
                  : TrScreen("LibrationCharts", "Perihel")},
        {series.Longitude[a], series.Latitude[a], ApsisColor,
         moonMode ? TrScreen("LibrationCharts", "Apogäum") : TrScreen("LibrationCharts", "Aphel")}};
  }
  c.LoopNote = TrScreen("LibrationCharts", "gleicher Maßstab auf beiden Achsen");
  return c;
}

void MarkCurrentPoint(LibrationCharts& charts, Real day, Real longitude, Real latitude) {
  charts.MarkerDay = day;
  charts.TimeMarks.push_back({day, longitude, CurrentColor, {}});
  charts.TimeMarks.push_back({day, latitude, CurrentColor, {}});
  charts.LoopMarks.push_back(
      {longitude, latitude, CurrentColor, platform::TrScreen("LibrationCharts", "jetzt")});
}

void DrawLibrationCharts(platform::Canvas& canvas, std::int32_t left, std::int32_t top,
                         std::int32_t right, std::int32_t bottom, const LibrationCharts& charts) {
  const chart::ScopedCanvasState saved(canvas);
  const std::int32_t middle = left + (right - left) / 2;
  DrawTimeChart(canvas, left, top, middle, bottom, charts);
  DrawLoopChart(canvas, middle, top, right, bottom, charts);
}

}  // namespace sim
