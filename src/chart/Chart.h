// SPDX-License-Identifier: GPL-3.0-or-later
// Charts of curves against two axes, drawn onto a canvas, so that the same
// code draws on the screen, into a PNG image and into an SVG file: a plot
// area with its axes (ticks and labels at round values, titles with their
// units, an optional second axis on the right and on the top), curves as
// polylines, marked points with labels and a legend.
//
// World values are Real in the axes' own units; an axis maps its range
// [Low, High] linearly onto the plot area's side. Pixels as the canvas has
// them: origin top-left, y downwards. Texts are Windows-1252.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/CanvasGuard.h"
#include "platform/Canvas.h"

using Real = long double;

namespace chart {

// ---- The tick rule ---------------------------------------------------------

// Round steps: Number 1, 2, 5 times a power of ten; Angle the same below
// 10, then 10, 15, 30, 45, 90, 180, 360 (degrees).
enum class TickUnit { Number, Angle };

// The smallest round step for which [low, high], widened to multiples of
// it, holds at most maxIntervals intervals; at most the first step as
// large as the range (which needs two across zero). 0 for no range.
Real TickStep(Real low, Real high, int maxIntervals, TickUnit unit);
std::vector<Real> TickValues(Real low, Real high, Real step);  // multiples of step within
std::string TickLabel(Real value, Real step);                  // as many decimals as the step needs

// ---- Axes and the plot area ------------------------------------------------

struct Axis {
  Real Low = 0, High = 1;  // the range along the side of the plot area
  Real Step = 0;           // between ticks; 0: no ticks or labels
  std::string Title;       // with the unit
};

// An axis widened to round ticks around the data range [min, max].
Axis RoundAxis(Real min, Real max, int maxIntervals, TickUnit unit, const std::string& title);
// An axis of exactly [low, high] with round ticks inside.
Axis ExactAxis(Real low, Real high, int maxIntervals, TickUnit unit, const std::string& title);

struct Plot {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;  // the plot area [pixels]
  Axis X, Y;                                              // bottom and left
  bool HasTop = false, HasRight = false;
  Axis Top2, Right2;  // top and right, over the same sides
};

// The plot area inside the chart's box (left, top)-(right, bottom), right
// and bottom excluded, with room for the title, labels and legend.
Plot LayOut(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, Axis x,
            Axis y);
// Narrows the plot area about its centre so that a unit of X and of Y
// measure the same number of pixels.
void EqualScales(Plot& plot);
// Fewer ticks where they would come closer than minSpacing over pixels.
void ThinTicks(Axis& axis, std::int32_t pixels, std::int32_t minSpacing, TickUnit unit);
// The range widened to multiples of the step, so that both ends carry a tick.
void WidenToTicks(Axis& axis);

std::int32_t PixelX(const Plot& plot, Real x);  // x on the bottom axis
std::int32_t PixelY(const Plot& plot, Real y);  // y on the left axis
Real ExactPixelX(const Plot& plot, Real x);     // the same, unrounded
Real ExactPixelY(const Plot& plot, Real y);

// ---- Drawing -----------------------------------------------------------------

struct Curve {
  std::vector<Real> X, Y;  // world, the same number of each
  platform::Color Color = 0;
  std::string Label;  // in the legend; empty: not listed
  Real Wrap = 0;      // a jump in X or Y larger than this breaks the line; 0: never
};

struct Mark {
  Real X = 0, Y = 0;
  platform::Color Color = 0;
  std::string Label;  // beside the point; may be empty
};

// White box, chart title, grid, axes with their ticks, labels and titles.
void DrawFrame(platform::Canvas& canvas, const Plot& plot, std::int32_t boxLeft,
               std::int32_t boxTop, std::int32_t boxRight, std::int32_t boxBottom,
               const std::string& title);
void DrawCurve(platform::Canvas& canvas, const Plot& plot, const Curve& curve);  // polylines
void DrawMark(platform::Canvas& canvas, const Plot& plot, const Mark& mark);     // dot and label
void DrawVerticalMarker(platform::Canvas& canvas, const Plot& plot, Real x,
                        platform::Color color);  // a line across the plot area at x
// A row below the axis titles, the note below it; both set smaller where
// they would reach past boxRight.
void DrawLegend(platform::Canvas& canvas, const Plot& plot, std::int32_t boxRight,
                const std::vector<Curve>& curves, const std::string& note);

// ---- Saving and restoring the canvas --------------------------------------

// Pen, brush and font of the canvas, put back when the scope ends: a chart
// drawn on the screen leaves the program's drawing state as it was.
// The graphics library's guards, with the font's colour and weight besides.
class ScopedCanvasState {
 public:
  explicit ScopedCanvasState(platform::Canvas& canvas);
  ~ScopedCanvasState();
  ScopedCanvasState(const ScopedCanvasState&) = delete;
  ScopedCanvasState& operator=(const ScopedCanvasState&) = delete;

 private:
  graf::ScopedCanvasAttributes attributes_;
  graf::ScopedPenColor penColor_;
  graf::ScopedFontNameAndSize font_;
  platform::Canvas& canvas_;
  platform::Color fontColor_;
  bool fontBold_;
};

}  // namespace chart
