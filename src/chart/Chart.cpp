// SPDX-License-Identifier: GPL-3.0-or-later
// Charts: the tick rule, the layout of a chart's box, and its drawing with
// the canvas's own operations (fills, polylines, ellipses, text).
#include "chart/Chart.h"

#include <algorithm>
#include <cmath>

#include "graphics/Rounding.h"
#include "math/NumberText.h"

namespace chart {

namespace {

// ---- Constants ---------------------------------------------------------------

constexpr Real kTickTolerance = 1e-9L;  // relative: 6 / 2 is three steps, not four
constexpr int kMaxDecimals = 6;

// Layout of a chart's box [pixels].
constexpr std::int32_t kMarginLeft = 64, kMarginRight = 64, kMarginTop = 84, kMarginBottom = 104;
constexpr std::int32_t kTickLength = 5;
constexpr std::int32_t kTitleTop = 10;          // chart title below the box's top
constexpr std::int32_t kAxisTitleAbove = 40;    // top and left/right titles above the area
constexpr std::int32_t kTopLabelsAbove = 20;    // top tick labels above the area
constexpr std::int32_t kBottomLabelsBelow = 8;  // bottom tick labels below the area
constexpr std::int32_t kBottomTitleBelow = 30;  // bottom title below the area
constexpr std::int32_t kLegendBelow = 56;       // legend row below the area
constexpr std::int32_t kNoteBelow = 78;         // the note's row
constexpr std::int32_t kLegendSample = 28, kLegendGap = 24;
constexpr std::int32_t kMarkRadius = 4;

constexpr const char* kFont = "DejaVu Sans";
constexpr int kLabelPoints = 9, kTitlePoints = 10, kChartTitlePoints = 12, kSmallestPoints = 6;
constexpr std::int32_t kTitleGap = 8;  // between titles side by side [pixels]

constexpr platform::Color kBackground = platform::MakeColor(255, 255, 255);
constexpr platform::Color kInk = platform::MakeColor(0, 0, 0);
constexpr platform::Color kGrid = platform::MakeColor(225, 225, 225);
constexpr platform::Color kZeroLine = platform::MakeColor(150, 150, 150);

// ---- Internal functions ------------------------------------------------------

// Intervals of [low, high] widened to multiples of step.
long long WidenedIntervals(Real low, Real high, Real step) {
  const Real first = std::floor(low / step + kTickTolerance);
  const Real last = std::ceil(high / step - kTickTolerance);
  return static_cast<long long>(last - first);
}

// The next round step after step (steps ascend through the ladders).
Real NextStep(Real step, TickUnit unit) {
  static constexpr Real kAngleSteps[] = {10, 15, 30, 45, 90, 180, 360};
  if (unit == TickUnit::Angle && step >= 10 * (1 - kTickTolerance) &&
      step < 360 * (1 - kTickTolerance))
    for (const Real s : kAngleSteps)
      if (s > step * (1 + kTickTolerance)) return s;
  // 1, 2, 5 times a power of ten; from an angle step of 360 on to 500, 1000, ...
  const Real power = std::pow(Real(10), std::floor(std::log10(step) + kTickTolerance));
  const Real mantissa = step / power;
  if (mantissa < 2 * (1 - kTickTolerance)) return 2 * power;
  if (mantissa < 5 * (1 - kTickTolerance)) return 5 * power;
  return 10 * power;
}

int DecimalsOf(Real step) {
  for (int d = 0; d < kMaxDecimals; ++d) {
    const Real scaled = step * std::pow(Real(10), d);
    if (std::fabs(scaled - std::round(scaled)) < kTickTolerance * scaled) return d;
  }
  return kMaxDecimals;
}

void SetFont(platform::Canvas& canvas, int points, bool bold) {
  canvas.SetFontName(kFont);
  canvas.SetFontSize(points);
  canvas.SetFontBold(bold);
}

// Text anchored by fractions of its width and height: (0, 0) top-left,
// (1/2, 1/2) its centre, (1, 1) bottom-right.
void Text(platform::Canvas& canvas, Real x, Real y, Real alignX, Real alignY,
          const std::string& text) {
  const int w = canvas.TextWidth(text), h = canvas.TextHeight(text);
  canvas.TextOut(graf::RoundToInt(x - alignX * w), graf::RoundToInt(y - alignY * h), text);
}

// The font at points, or smaller down to kSmallestPoints where text would
// be wider than width: a small screen keeps its titles apart.
void FitFont(platform::Canvas& canvas, int points, bool bold, const std::string& text,
             std::int32_t width) {
  SetFont(canvas, points, bold);
  while (points > kSmallestPoints && canvas.TextWidth(text) > width)
    SetFont(canvas, --points, bold);
}

void Line(platform::Canvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2,
          std::int32_t y2, platform::Color color) {
  canvas.SetPenColor(color);
  // The canvas leaves out a line's end pixel: one step further sets it.
  const std::int32_t dx = x2 > x1 ? 1 : x2 < x1 ? -1 : 0, dy = y2 > y1 ? 1 : y2 < y1 ? -1 : 0;
  const platform::Point points[] = {{x1, y1}, {x2 + dx, y2 + dy}};
  canvas.Polyline(points, 2);
}

Real Fraction(const Axis& axis, Real value) {
  return (value - axis.Low) / (axis.High - axis.Low);
}

Real ExactOnX(const Plot& plot, const Axis& axis, Real x) {
  return plot.Left + Fraction(axis, x) * (plot.Right - plot.Left);
}
Real ExactOnY(const Plot& plot, const Axis& axis, Real y) {
  return plot.Bottom - Fraction(axis, y) * (plot.Bottom - plot.Top);
}

// Ticks, grid and labels of a horizontal axis at row y; labels above when upper.
void HorizontalAxis(platform::Canvas& canvas, const Plot& plot, const Axis& axis, bool upper,
                    bool grid) {
  if (axis.Step <= 0) return;
  SetFont(canvas, kLabelPoints, false);
  for (const Real v : TickValues(axis.Low, axis.High, axis.Step)) {
    const std::int32_t x = graf::RoundToInt(ExactOnX(plot, axis, v));
    if (grid && x > plot.Left && x < plot.Right)
      Line(canvas, x, plot.Top + 1, x, plot.Bottom - 1, v == 0 ? kZeroLine : kGrid);
    if (upper) {
      Line(canvas, x, plot.Top - kTickLength, x, plot.Top, kInk);
      Text(canvas, x, plot.Top - kTopLabelsAbove, 0.5L, 0, TickLabel(v, axis.Step));
    } else {
      Line(canvas, x, plot.Bottom, x, plot.Bottom + kTickLength, kInk);
      Text(canvas, x, plot.Bottom + kBottomLabelsBelow, 0.5L, 0, TickLabel(v, axis.Step));
    }
  }
}

// Ticks, grid and labels of a vertical axis; labels right of it when right.
void VerticalAxis(platform::Canvas& canvas, const Plot& plot, const Axis& axis, bool right,
                  bool grid) {
  if (axis.Step <= 0) return;
  SetFont(canvas, kLabelPoints, false);
  for (const Real v : TickValues(axis.Low, axis.High, axis.Step)) {
    const std::int32_t y = graf::RoundToInt(ExactOnY(plot, axis, v));
    if (grid && y > plot.Top && y < plot.Bottom)
      Line(canvas, plot.Left + 1, y, plot.Right - 1, y, v == 0 ? kZeroLine : kGrid);
    if (right) {
      Line(canvas, plot.Right, y, plot.Right + kTickLength, y, kInk);
      Text(canvas, plot.Right + 2 * kTickLength, y, 0, 0.5L, TickLabel(v, axis.Step));
    } else {
      Line(canvas, plot.Left - kTickLength, y, plot.Left, y, kInk);
      Text(canvas, plot.Left - 2 * kTickLength, y, 1, 0.5L, TickLabel(v, axis.Step));
    }
  }
}

}  // namespace

// ---- The tick rule ---------------------------------------------------------

Real TickStep(Real low, Real high, int maxIntervals, TickUnit unit) {
  if (!std::isfinite(low) || !std::isfinite(high) || !(high > low) || maxIntervals < 1) return 0;
  // Start one decade below the plain quotient and climb the ladder. A range
  // across zero needs two intervals at least: a step as large as the range
  // ends the climb.
  const Real span = high - low;
  Real step = std::pow(Real(10), std::floor(std::log10(span / maxIntervals)) - 1);
  while (WidenedIntervals(low, high, step) > maxIntervals && step < span)
    step = NextStep(step, unit);
  return step;
}

std::vector<Real> TickValues(Real low, Real high, Real step) {
  std::vector<Real> ticks;
  if (!(step > 0) || !(high >= low)) return ticks;
  const auto first = static_cast<long long>(std::ceil(low / step - kTickTolerance));
  const auto last = static_cast<long long>(std::floor(high / step + kTickTolerance));
  for (long long k = first; k <= last; ++k) ticks.push_back(k == 0 ? 0 : k * step);
  return ticks;
}

std::string TickLabel(Real value, Real step) {
  const int decimals = DecimalsOf(step);
  const Real rounded =
      std::round(value * std::pow(Real(10), decimals)) / std::pow(Real(10), decimals);
  return mathe::FixedText(static_cast<double>(rounded == 0 ? 0 : rounded), decimals);
}

// ---- Axes and the plot area ------------------------------------------------

Axis RoundAxis(Real min, Real max, int maxIntervals, TickUnit unit, const std::string& title) {
  if (!(max - min > 1e-9L)) {  // a constant: a unit around it
    min -= 1;
    max += 1;
  }
  Axis axis = ExactAxis(min, max, maxIntervals, unit, title);
  WidenToTicks(axis);
  return axis;
}

Axis ExactAxis(Real low, Real high, int maxIntervals, TickUnit unit, const std::string& title) {
  Axis axis;
  axis.Low = low;
  axis.High = high;
  axis.Step = TickStep(low, high, maxIntervals, unit);
  axis.Title = title;
  return axis;
}

Plot LayOut(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom, Axis x,
            Axis y) {
  Plot plot;
  plot.Left = left + kMarginLeft;
  plot.Right = std::max(plot.Left + 1, right - 1 - kMarginRight);
  plot.Top = top + kMarginTop;
  plot.Bottom = std::max(plot.Top + 1, bottom - 1 - kMarginBottom);
  plot.X = std::move(x);
  plot.Y = std::move(y);
  return plot;
}

void EqualScales(Plot& plot) {
  const Real spanX = plot.X.High - plot.X.Low, spanY = plot.Y.High - plot.Y.Low;
  const Real width = plot.Right - plot.Left, height = plot.Bottom - plot.Top;
  const Real scale = std::min(width / spanX, height / spanY);  // pixels per unit
  const std::int32_t w = graf::RoundToInt(scale * spanX), h = graf::RoundToInt(scale * spanY);
  plot.Left += (plot.Right - plot.Left - w) / 2;
  plot.Right = plot.Left + w;
  plot.Top += (plot.Bottom - plot.Top - h) / 2;
  plot.Bottom = plot.Top + h;
}

void ThinTicks(Axis& axis, std::int32_t pixels, std::int32_t minSpacing, TickUnit unit) {
  if (axis.Step <= 0 || minSpacing <= 0) return;
  const int maxIntervals = std::max(2, pixels / minSpacing);
  axis.Step = std::max(axis.Step, TickStep(axis.Low, axis.High, maxIntervals, unit));
}

void WidenToTicks(Axis& axis) {
  if (axis.Step <= 0) return;
  axis.Low = std::floor(axis.Low / axis.Step + kTickTolerance) * axis.Step;
  axis.High = std::ceil(axis.High / axis.Step - kTickTolerance) * axis.Step;
}

Real ExactPixelX(const Plot& plot, Real x) {
  return ExactOnX(plot, plot.X, x);
}
Real ExactPixelY(const Plot& plot, Real y) {
  return ExactOnY(plot, plot.Y, y);
}
std::int32_t PixelX(const Plot& plot, Real x) {
  return graf::RoundToInt(ExactPixelX(plot, x));
}
std::int32_t PixelY(const Plot& plot, Real y) {
  return graf::RoundToInt(ExactPixelY(plot, y));
}

// ---- Drawing -----------------------------------------------------------------

void DrawFrame(platform::Canvas& canvas, const Plot& plot, std::int32_t boxLeft,
               std::int32_t boxTop, std::int32_t boxRight, std::int32_t boxBottom,
               const std::string& title) {
  canvas.SetBrushStyle(platform::BrushStyle::Solid);
  canvas.SetBrushColor(kBackground);
  canvas.FillRect(boxLeft, boxTop, boxRight, boxBottom);
  canvas.SetBrushStyle(platform::BrushStyle::Clear);  // texts without a background
  canvas.SetPenStyle(platform::PenStyle::Solid);
  canvas.SetFontColor(kInk);

  FitFont(canvas, kChartTitlePoints, true, title, boxRight - boxLeft - 2 * kTitleGap);
  Text(canvas, (boxLeft + boxRight) / 2.0L, boxTop + kTitleTop, 0.5L, 0, title);

  HorizontalAxis(canvas, plot, plot.X, false, true);
  VerticalAxis(canvas, plot, plot.Y, false, true);
  if (plot.HasTop) HorizontalAxis(canvas, plot, plot.Top2, true, false);
  if (plot.HasRight) VerticalAxis(canvas, plot, plot.Right2, true, false);

  const platform::Point box[] = {{plot.Left, plot.Top},
                                 {plot.Right, plot.Top},
                                 {plot.Right, plot.Bottom},
                                 {plot.Left, plot.Bottom},
                                 {plot.Left, plot.Top - 1}};
  canvas.SetPenColor(kInk);
  canvas.Polyline(box, 5);

  SetFont(canvas, kTitlePoints, false);
  Text(canvas, (plot.Left + plot.Right) / 2.0L, plot.Bottom + kBottomTitleBelow, 0.5L, 0,
       plot.X.Title);
  Text(canvas, plot.Left - kMarginLeft / 2.0L, plot.Top - kAxisTitleAbove, 0, 0, plot.Y.Title);
  if (plot.HasRight)
    Text(canvas, plot.Right + kMarginRight / 2.0L, plot.Top - kAxisTitleAbove, 1, 0,
         plot.Right2.Title);
  if (plot.HasTop) {
    // Centred between the left and the right title.
    const Real centre = (plot.Left + plot.Right) / 2.0L;
    const Real leftEnd = plot.Left - kMarginLeft / 2.0L + canvas.TextWidth(plot.Y.Title);
    const Real rightStart = plot.Right + kMarginRight / 2.0L -
                            (plot.HasRight ? canvas.TextWidth(plot.Right2.Title) : 0);
    const Real room = 2 * std::min(centre - leftEnd, rightStart - centre) - 2 * kTitleGap;
    FitFont(canvas, kTitlePoints, false, plot.Top2.Title,
            graf::RoundToInt(std::max(room, Real(0))));
    Text(canvas, centre, plot.Top - kAxisTitleAbove, 0.5L, 0, plot.Top2.Title);
  }
}

void DrawCurve(platform::Canvas& canvas, const Plot& plot, const Curve& curve) {
  canvas.SetPenStyle(platform::PenStyle::Solid);
  canvas.SetPenColor(curve.Color);
  const std::size_t n = std::min(curve.X.size(), curve.Y.size());
  std::vector<platform::Point> points;
  const auto flush = [&] {
    if (points.size() >= 2) canvas.Polyline(points.data(), static_cast<int>(points.size()));
    points.clear();
  };
  for (std::size_t i = 0; i < n; ++i) {
    if (curve.Wrap > 0 && i > 0 &&
        (std::fabs(curve.Y[i] - curve.Y[i - 1]) > curve.Wrap ||
         std::fabs(curve.X[i] - curve.X[i - 1]) > curve.Wrap))
      flush();
    points.push_back({PixelX(plot, curve.X[i]), PixelY(plot, curve.Y[i])});
  }
  flush();
}

void DrawMark(platform::Canvas& canvas, const Plot& plot, const Mark& mark) {
  const std::int32_t x = PixelX(plot, mark.X), y = PixelY(plot, mark.Y);
  canvas.SetPenStyle(platform::PenStyle::Solid);
  canvas.SetPenColor(mark.Color);
  canvas.SetBrushStyle(platform::BrushStyle::Solid);
  canvas.SetBrushColor(mark.Color);
  canvas.Ellipse(x - kMarkRadius, y - kMarkRadius, x + kMarkRadius + 1, y + kMarkRadius + 1);
  canvas.SetBrushStyle(platform::BrushStyle::Clear);
  if (mark.Label.empty()) return;
  SetFont(canvas, kLabelPoints, false);
  canvas.SetFontColor(kInk);
  Text(canvas, x + 2 * kMarkRadius, y - kMarkRadius, 0, 1, mark.Label);
}

void DrawVerticalMarker(platform::Canvas& canvas, const Plot& plot, Real x, platform::Color color) {
  const std::int32_t px = PixelX(plot, x);
  if (px < plot.Left || px > plot.Right) return;
  Line(canvas, px, plot.Top + 1, px, plot.Bottom - 1, color);
}

void DrawLegend(platform::Canvas& canvas, const Plot& plot, std::int32_t boxRight,
                const std::vector<Curve>& curves, const std::string& note) {
  canvas.SetFontColor(kInk);
  canvas.SetBrushStyle(platform::BrushStyle::Clear);
  const std::int32_t room = boxRight - kTitleGap - plot.Left;
  const auto rowWidth = [&] {
    std::int32_t w = 0;
    for (const Curve& c : curves)
      if (!c.Label.empty())
        w += kLegendSample + kLegendGap / 3 + canvas.TextWidth(c.Label) + kLegendGap;
    return w - kLegendGap;
  };
  int points = kLabelPoints;
  SetFont(canvas, points, false);
  while (points > kSmallestPoints && rowWidth() > room) SetFont(canvas, --points, false);
  std::int32_t x = plot.Left;
  const std::int32_t y = plot.Bottom + kLegendBelow;
  for (const Curve& c : curves) {
    if (c.Label.empty()) continue;
    const std::int32_t mid = y + canvas.TextHeight(c.Label) / 2;
    Line(canvas, x, mid, x + kLegendSample, mid, c.Color);
    Line(canvas, x, mid + 1, x + kLegendSample, mid + 1, c.Color);
    x += kLegendSample + kLegendGap / 3;
    Text(canvas, x, y, 0, 0, c.Label);
    x += canvas.TextWidth(c.Label) + kLegendGap;
  }
  if (note.empty()) return;
  FitFont(canvas, kLabelPoints, false, note, room);
  Text(canvas, plot.Left, plot.Bottom + kNoteBelow, 0, 0, note);
}

// ---- Saving and restoring the canvas --------------------------------------

ScopedCanvasState::ScopedCanvasState(platform::Canvas& canvas)
    : attributes_(canvas),
      penColor_(canvas),
      font_(canvas),
      canvas_(canvas),
      fontColor_(canvas.FontColor()),
      fontBold_(canvas.FontBold()) {}

ScopedCanvasState::~ScopedCanvasState() {
  canvas_.SetFontColor(fontColor_);
  canvas_.SetFontBold(fontBold_);
}

}  // namespace chart
