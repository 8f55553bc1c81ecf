// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel rules shared by the backends' canvases: lines, ellipses, arcs and
// polygon fills written straight into rows of 32-bit pixels, and block
// copies between such images. Pure integer and double arithmetic: the same
// pixels wherever it is compiled.
#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "platform/CanvasTypes.h"

namespace platform::raster {

// Screen angle of a direction given with y downwards, counter-clockwise
// from the positive x axis as the user sees it.
inline double ScreenAngle(long long dx, long long dy) {
  return std::atan2(double(-dy), double(dx));
}

inline double TurnFrom(double from, double to) {  // counter-clockwise, in [0, 2 pi)
  const double turn = to - from;
  return turn < 0 ? turn + 2 * std::numbers::pi : turn;
}

// Direct pixel access; x and y are checked by the caller.
struct PixelRows {
  unsigned char* bits;
  std::ptrdiff_t bytesPerLine;
  int width;
  RawPixel* Row(long long y) const { return reinterpret_cast<RawPixel*>(bits + y * bytesPerLine); }
  void Set(long long x, long long y, RawPixel c) const { Row(y)[x] = c; }
  void Fill(long long y, long long fromX, long long toX, RawPixel c) const {
    std::fill(Row(y) + fromX, Row(y) + toX + 1, c);
  }
};

// Bresenham from a towards b without b itself. Pixel i along the major axis
// (n steps) lies floor((2 i m + n - 1) / 2n) steps off it along the minor
// axis (m steps): ties round towards the start, as in the classic loop.
// The major axis is clipped to the image first, so a line far outside or
// with huge coordinates costs no more than one across the image.
void DrawLineInto(const PixelRows& rows, int width, int height, Point a, Point b, RawPixel c);

// Half-open pixel rectangle of an ellipse, in 64 bits so that sums of
// 32-bit coordinates cannot overflow.
struct EllipseBox {
  long long left, top, right, bottom;
};

// floor and ceil of values well inside the range of long long, inline.
inline long long FloorToLong(double v) {
  const long long t = (long long)v;  // towards zero
  return t - (v < double(t));
}
inline long long CeilToLong(double v) {
  const long long t = (long long)v;
  return t + (v > double(t));
}

// The ellipse of box passes through the centres of its outermost pixels, so
// its outline touches all four sides and never leaves the box (Qt's
// drawEllipse spills out of flat rectangles). The outline samples the curve
// once per column and once per row, which leaves no gaps at any slope, and
// is mirrored four ways, so it is symmetric. inside(y, fromX, toX) gets the
// rows of pixels whose centre lies strictly within the curve, outline(x, y)
// the outline (some more than once); only pixels within clip, the inside
// first; clip is half-open. The cost grows with the visible rows and columns, not with the
// ellipse.
template <class Inside, class Outline>
void RasterEllipse(const EllipseBox& box, const DirtyRect& clip, Inside inside, Outline outline) {
  const long long mirrorX = box.left + box.right - 1, mirrorY = box.top + box.bottom - 1;
  const double cx = mirrorX / 2.0, cy = mirrorY / 2.0;
  const double a = (box.right - box.left - 1) / 2.0, b = (box.bottom - box.top - 1) / 2.0;
  const long long x0 = std::max<long long>(box.left, clip.left);
  const long long x1 = std::min<long long>(box.right - 1, clip.right - 1);
  const long long y0 = std::max<long long>(box.top, clip.top);
  const long long y1 = std::min<long long>(box.bottom - 1, clip.bottom - 1);
  if (a == 0 || b == 0) {  // one pixel wide or high: a straight line
    for (long long y = y0; y <= y1; ++y)
      for (long long x = x0; x <= x1; ++x) outline(x, y);
    return;
  }
  auto plot = [&](long long x, long long y) {
    if (x >= x0 && x <= x1 && y >= y0 && y <= y1) outline(x, y);
  };
  // A row and its mirror row lie exactly as far from the centre (their
  // offsets are whole and half numbers), so one root serves both; likewise
  // for columns. Each row gets its inside before its outline.
  const auto row = [&](long long y, double half) {
    const long long from = std::max(x0, FloorToLong(cx - half) + 1);
    const long long to = std::min(x1, CeilToLong(cx + half) - 1);
    if (from <= to) inside(y, from, to);
    const long long x = FloorToLong(cx + half + 0.5);
    plot(x, y), plot(mirrorX - x, y);
  };
  for (long long y = y0; y <= y1; ++y) {
    const long long mirror = mirrorY - y;
    if (mirror < y && mirror >= y0) continue;  // done with its mirror row
    const double dy = (y - cy) / b, half = a * std::sqrt(std::max(0.0, 1 - dy * dy));
    row(y, half);
    if (mirror > y && mirror <= y1) row(mirror, half);
  }
  for (long long x = x0; x <= x1; ++x) {
    const long long mirror = mirrorX - x;
    if (mirror < x && mirror >= x0) continue;
    const double dx = (x - cx) / a;
    const auto y = CeilToLong(cy - b * std::sqrt(std::max(0.0, 1 - dx * dx)) - 0.5);
    plot(x, y), plot(x, mirrorY - y);
    if (mirror > x && mirror <= x1) plot(mirror, y), plot(mirror, mirrorY - y);
  }
}

// Crossings of polygon edges with the centre lines of rows, grouped by row:
// each the first pixel whose centre lies at or right of the crossing.
struct Crossings {
  std::vector<int> start;    // per row from the top: index of its first crossing
  std::vector<long long> x;  // row by row
};

// Fills the pixels whose centre lies inside the polygon by the alternate
// rule, in rows top to bottom - 1. Centre lines of rows pass between integer
// vertices, never through one; a centre exactly on an edge belongs to the
// pixels right of it, so polygons, like rectangles, leave out their right
// and bottom edges. Exact for every int coordinate, in both backends.
void FillPolygonInto(const PixelRows& rows, long long top, long long bottom, const Point* points,
                     int count, RawPixel c, Crossings& crossings);

// The box of the ellipse inside (left, top)-(right, bottom), right and
// bottom excluded, whichever way round the corners are given.
inline EllipseBox EllipseBoxOf(int left, int top, int right, int bottom) {
  return {std::min(left, right), std::min(top, bottom), std::max(left, right),
          std::max(top, bottom)};
}

// The ellipse of box within clip (half-open, inside the image): its inside
// in inside where brush, its outline in outline.
void DrawEllipseInto(const PixelRows& rows, const EllipseBox& box, const DirtyRect& clip,
                     bool brush, RawPixel inside, RawPixel outline);

// An arc's rays as screen angles from the centre of its box: start, and the
// counter-clockwise span to the end ray; full when both rays are the same.
struct ArcAngles {
  double start, span;
  bool full;
};
ArcAngles ArcAnglesOf(const EllipseBox& box, int startX, int startY, int endX, int endY);
// The outline pixels of the ellipse of box within clip whose direction lies
// on the arc: selecting pixels by direction cuts the ellipse where the rays do.
void DrawArcInto(const PixelRows& rows, const EllipseBox& box, const DirtyRect& clip,
                 const ArcAngles& arc, RawPixel c);

// Copies a width x height block from src at (sx, sy) to dst at (dx, dy),
// clipped to both images (corners moved together); the same image may be
// both, overlapping. The block written, empty when nothing was.
DirtyRect CopyPixels(const PixelRows& dst, int dstHeight, const PixelRows& src, int srcHeight,
                     long long dx, long long dy, long long sx, long long sy, long long w,
                     long long h);

}  // namespace platform::raster
