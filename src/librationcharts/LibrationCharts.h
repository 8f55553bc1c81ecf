// SPDX-License-Identifier: GPL-3.0-or-later
// The two libration charts: L and B of the disc centre over one orbit, and
// the loop of B against L with periapsis and apoapsis marked. Their curves
// come from the simulation's model (the same run as the read-out table);
// the drawing goes onto any canvas: the screen, a PNG image, an SVG file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "chart/Chart.h"
#include "ephem/Moon.h"
#include "platform/Canvas.h"

using Real = long double;

namespace sim {

// ---- The model's curves ----------------------------------------------------

// One orbit sampled once per sub-step, from periapsis.
struct LibrationSeries {
  std::vector<Real> Days;                   // time since periapsis [days]
  std::vector<Real> Longitude;              // L of the disc centre [degrees], in (-180, 180]
  std::vector<Real> Latitude;               // B [degrees]
  Real PeriodDays = 0;                      // the orbit's length [days]
  std::size_t Periapsis = 0, Apoapsis = 0;  // sample indices
};

constexpr Real AnomalisticMonthDays = ephem::AnomalisticMonth;  // Moon mode's orbit
constexpr Real AnomalisticYearDays = 365.259636L;               // Earth mode's orbit

// One orbit of the model for the given parameters (angles in degrees), in
// a state of its own.
LibrationSeries ModelSeriesFor(bool moonMode, Real eccentricity, Real axisTilt,
                               Real poleAwayAnomaly);
// L and B of the model at a fraction of its orbit from periapsis, in [0, 1].
void ModelAt(const LibrationSeries& series, Real fraction, Real& longitude, Real& latitude);

// ---- What the charts show ----------------------------------------------------

// The curves' colours, the same in the model's and the real Moon's charts.
constexpr platform::Color LongitudeColor = platform::MakeColor(0, 90, 210);
constexpr platform::Color LatitudeColor = platform::MakeColor(210, 30, 30);
constexpr platform::Color LoopColor = platform::MakeColor(120, 0, 170);
constexpr platform::Color ApsisColor = platform::MakeColor(0, 0, 0);
constexpr platform::Color CurrentColor = platform::MakeColor(0, 150, 0);

constexpr Real WrapJump = 180;  // [degrees]: L crossing +-180 breaks its line

struct LibrationCharts {
  std::string TimeTitle, LoopTitle;  // chart titles
  std::string TimeAxisTitle;         // bottom axis of the time chart
  Real TimeLow = 0, TimeHigh = 1;    // its range [days]
  bool MeanAnomalyAxis = false;      // top axis 0 to 360 degrees over [TimeLow, TimeHigh]
  bool MinutesAxis = false;          // right axis: L in minutes of time
  std::vector<chart::Curve> TimeCurves, LoopCurves;
  std::vector<chart::Mark> TimeMarks, LoopMarks;
  std::optional<Real> MarkerDay;   // a vertical line at this time
  std::string TimeNote, LoopNote;  // after the legends
};

// The model's charts; Moon or Earth names the apses and picks the axes.
LibrationCharts ModelCharts(const LibrationSeries& series, bool moonMode);
// Adds the marker of the current point at time day with L and B [degrees].
void MarkCurrentPoint(LibrationCharts& charts, Real day, Real longitude, Real latitude);

// Draws both charts side by side into (left, top)-(right, bottom), right and
// bottom excluded. The canvas's pen, brush and font are left as they were.
void DrawLibrationCharts(platform::Canvas& canvas, std::int32_t left, std::int32_t top,
                         std::int32_t right, std::int32_t bottom, const LibrationCharts& charts);

// The size of the picture in a file, at scale 1 [pixels].
constexpr std::int32_t ChartFileWidth = 1600, ChartFileHeight = 700;

}  // namespace sim
