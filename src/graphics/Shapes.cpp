// SPDX-License-Identifier: GPL-3.0-or-later
// Third layer of the graphics library: pen colour, arcs, ellipses and the
// tilted half-ellipse. Angles are degrees, counter-clockwise on the screen,
// the direction A being the pixel offset (cos A, -sin A).
#include "graphics/Shapes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>

#include "graphics/CanvasGuard.h"
#include "graphics/FensterGraf.h"
#include "graphics/Rounding.h"

namespace graf {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr std::int32_t kRayLength = 100;  // only gives the direction of an arc's end
constexpr int kHalfEllipseSteps = 180;    // one degree each, whatever the size

// cos t and sin t for t = 0, 1, ..., 180 degrees, as the curve points use them.
struct DegreeTable {
  double cos[kHalfEllipseSteps + 1], sin[kHalfEllipseSteps + 1];
  DegreeTable() {
    for (int t = 0; t <= kHalfEllipseSteps; ++t) {
      cos[t] = std::cos(t * kRadiansPerDegree);
      sin[t] = std::sin(t * kRadiansPerDegree);
    }
  }
};
const DegreeTable kDegrees;

platform::Point RayPoint(std::int32_t cx, std::int32_t cy, double degrees) {
  const double a = degrees * kRadiansPerDegree;
  return {cx + RoundToInt(kRayLength * std::cos(a)), cy - RoundToInt(kRayLength * std::sin(a))};
}

}  // namespace

void SetPenColor(std::int32_t color) {
  Canvas().SetPenColor(Fenster.ColorTable[color]);
}

void DrawEllipse(std::int32_t cx, std::int32_t cy, std::int32_t rx, std::int32_t ry) {
  ScopedPenColor savedPen(Canvas());
  Canvas().SetPenColor(Fenster.ColorTable[Kern.BorderColor]);  // whatever BorderStyle says
  Canvas().Ellipse(cx - rx, cy - ry, cx + rx, cy + ry);
}

void DrawEllipsePart(std::int32_t cx, std::int32_t cy, std::int32_t rx, std::int32_t ry,
                     std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
  ScopedPenColor savedPen(Canvas());
  Canvas().SetPenColor(Fenster.ColorTable[Kern.BorderColor]);
  const auto after = [](std::int32_t v) { return v == INT32_MAX ? v : v + 1; };
  Canvas().EllipsePart(
      cx - rx, cy - ry, cx + rx, cy + ry,
      {std::min(x1, x2), std::min(y1, y2), after(std::max(x1, x2)), after(std::max(y1, y2))});
}

void DrawArc(std::int32_t cx, std::int32_t cy, std::int32_t r, double startAngle, double endAngle) {
  const platform::Point start = RayPoint(cx, cy, startAngle), end = RayPoint(cx, cy, endAngle);
  Canvas().Arc(cx - r, cy - r, cx + r, cy + r, start.x, start.y, end.x, end.y);
}

void DrawHalfEllipse(std::int32_t cx, std::int32_t cy, std::int32_t a, std::int32_t b,
                     std::int32_t brightness, std::int32_t color, bool outlined, bool filled,
                     double angle) {
  const double phi = angle * kRadiansPerDegree;
  const double ax = a * std::cos(phi), ay = -a * std::sin(phi);
  const double bx = -b * std::sin(phi), by = -b * std::cos(phi);
  // P(0) ... P(180) and P(0) again to close the diameter.
  platform::Point points[kHalfEllipseSteps + 2];
  for (int t = 0; t <= kHalfEllipseSteps; ++t) {
    const double c = kDegrees.cos[t], s = kDegrees.sin[t];
    points[t] = {RoundToInt(cx + ax * c + bx * s), RoundToInt(cy + ay * c + by * s)};
  }
  points[kHalfEllipseSteps + 1] = points[0];

  if (!filled) {
    for (int t = 1; t <= kHalfEllipseSteps + 1; ++t)
      DrawLine(points[t - 1].x, points[t - 1].y, points[t].x, points[t].y, Kern.Black);
    return;
  }
  // The fill settings of this SetFill stay; only the border colour goes back.
  ScopedCanvasAttributes savedCanvas(Canvas());
  const std::int32_t savedBorderColor = Kern.BorderColor;
  SetFill(brightness, color, outlined ? Kern.Black : color);
  FillPolygon(kHalfEllipseSteps + 2, points);
  Kern.BorderColor = savedBorderColor;
}

namespace shapes {

void SaveScreenRect(const std::string& fileName, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2) {
  fenster::SaveScreenRect(fileName, x1, y1, x2, y2);
}

}  // namespace shapes

}  // namespace graf
