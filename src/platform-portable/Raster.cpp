// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform-portable/Raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace platform::raster {

namespace {

// Ceiling of n / d for d > 0 and |n|, d below 2^53: the quotient in double,
// made exact by a step or two (faster than an integer division).
long long CeilDiv(long long n, long long d) {
  long long q = (long long)(double(n) / double(d));
  while (q * d < n) ++q;
  while ((q - 1) * d >= n) --q;
  return q;
}

// The same ceiling for n and d beyond that range, 2 dy and the crossing's
// numerator of edges between any two points of int coordinates.
long long CeilDivWide(__int128 n, __int128 d) {
  __int128 q = n / d;  // towards zero
  if (q * d < n) ++q;
  return static_cast<long long>(q);
}

// Coordinates small enough for the crossings in 64 bits and CeilDiv.
bool FitsExactFill(const Point* points, int count) {
  constexpr int kLimit = 1 << 24;  // keeps the products below 2^53
  for (int i = 0; i < count; ++i)
    if (std::abs((long long)points[i].x) > kLimit || std::abs((long long)points[i].y) > kLimit)
      return false;
  return true;
}

}  // namespace

// Bresenham from a towards b without b itself. Pixel i along the major axis
// (n steps) lies floor((2 i m + n - 1) / 2n) steps off it along the minor
// axis (m steps): ties round towards the start, as in the classic loop.
// The major axis is clipped to the image first, so a line far outside or
// with huge coordinates costs no more than one across the image.
void DrawLineInto(const PixelRows& rows, int width, int height, Point a, Point b, RawPixel c) {
  const long long dx = (long long)b.x - a.x, dy = (long long)b.y - a.y;
  const bool steep = std::llabs(dy) > std::llabs(dx);
  const long long n = steep ? std::llabs(dy) : std::llabs(dx);
  if (n == 0) return;
  const long long m = steep ? std::llabs(dx) : std::llabs(dy);
  const long long major0 = steep ? a.y : a.x, minor0 = steep ? a.x : a.y;
  const int majorStep = (steep ? dy : dx) < 0 ? -1 : 1, minorStep = (steep ? dx : dy) < 0 ? -1 : 1;
  const long long majorSize = steep ? height : width, minorSize = steep ? width : height;

  long long first = majorStep > 0 ? -major0 : major0 - (majorSize - 1);
  long long last = majorStep > 0 ? majorSize - 1 - major0 : major0;
  first = std::max(first, 0LL);
  last = std::min(last, n - 1);
  if (first > last) return;

  // 2 i m reaches 2^65 for the longest lines: 128 bits for a clipped start
  // only; a line starting inside the image starts at offset 0 with n - 1.
  long long off = 0, rem = n - 1;
  if (first > 0) {
    const __int128 numerator = (__int128)2 * first * m + n - 1;
    off = (long long)(numerator / (2 * n)), rem = (long long)(numerator % (2 * n));
  }
  for (long long i = first; i <= last; ++i) {
    const long long major = major0 + majorStep * i, minor = minor0 + minorStep * off;
    if (minor >= 0 && minor < minorSize) {
      if (steep)
        rows.Set(minor, major, c);
      else
        rows.Set(major, minor, c);
    }
    rem += 2 * m;
    if (rem >= 2 * n) rem -= 2 * n, ++off;
  }
}

// Fills the pixels whose centre lies inside the polygon by the alternate
// rule, in rows top to bottom - 1. Centre lines of rows pass between integer
// vertices, never through one; a centre exactly on an edge belongs to the
// pixels right of it, so polygons, like rectangles, leave out their right
// and bottom edges.
void FillPolygonInto(const PixelRows& rows, long long top, long long bottom, const Point* points,
                     int count, RawPixel c, Crossings& crossings) {
  const bool exact = FitsExactFill(points, count);
  // Each edge covers the rows from its upper end to just above its lower end.
  const auto forEachEdge = [&](auto visit) {
    for (int i = 0; i < count; ++i) {
      Point a = points[i], b = points[i + 1 < count ? i + 1 : 0];
      if (a.y == b.y) continue;
      if (a.y > b.y) std::swap(a, b);
      const long long first = std::max<long long>(a.y, top);
      const long long last = std::min<long long>(b.y, bottom);
      if (first < last) visit(a, b, first, last);
    }
  };
  // Counted first, so that the crossings land in their rows without a sort.
  std::vector<int>& start = crossings.start;
  start.assign(bottom - top + 1, 0);
  forEachEdge([&](Point, Point, long long first, long long last) {
    for (long long y = first; y < last; ++y) ++start[y - top + 1];
  });
  for (std::size_t row = 1; row < start.size(); ++row) start[row] += start[row - 1];
  crossings.x.resize(start.back());
  forEachEdge([&](Point a, Point b, long long first, long long last) {
    const long long dx = (long long)b.x - a.x, dy = (long long)b.y - a.y;
    for (long long y = first; y < last; ++y) {
      // The crossing at y + 1/2, less the half pixel: n / (2 dy).
      if (exact) {
        const long long n = (2LL * a.x - 1) * dy + (2 * (y - a.y) + 1) * dx;
        crossings.x[start[y - top]++] = CeilDiv(n, 2 * dy);
      } else {
        const __int128 n = __int128(2LL * a.x - 1) * dy + __int128(2 * (y - a.y) + 1) * dx;
        crossings.x[start[y - top]++] = CeilDivWide(n, 2 * dy);
      }
    }
  });
  // The filling pass moved each start to the next row's; row by row, a few
  // crossings each, sorted in place; inside lies between the pairs.
  const long long width = rows.width;
  for (long long y = top, from = 0; y < bottom; ++y) {
    const long long to = start[y - top];
    long long* const xs = crossings.x.data();
    for (long long k = from + 1; k < to; ++k)
      for (long long j = k; j > from && xs[j - 1] > xs[j]; --j) std::swap(xs[j - 1], xs[j]);
    for (long long k = from; k + 1 < to; k += 2) {
      const long long left = std::max(xs[k], 0LL), right = std::min(xs[k + 1], width);
      if (left < right) rows.Fill(y, left, right - 1, c);
    }
    from = to;
  }
}

void DrawEllipseInto(const PixelRows& rows, const EllipseBox& box, const DirtyRect& clip,
                     bool brush, RawPixel inside, RawPixel outline) {
  RasterEllipse(
      box, clip,
      [&](long long y, long long from, long long to) {
        if (brush) rows.Fill(y, from, to, inside);
      },
      [&](long long x, long long y) { rows.Set(x, y, outline); });
}

// Directions in doubled coordinates, so that the centre and the pixel
// centres (x + 1/2) are whole numbers.
ArcAngles ArcAnglesOf(const EllipseBox& box, int startX, int startY, int endX, int endY) {
  const long long sumX = box.left + box.right, sumY = box.top + box.bottom;
  const double start = ScreenAngle(2LL * startX - sumX, 2LL * startY - sumY);
  const double span = TurnFrom(start, ScreenAngle(2LL * endX - sumX, 2LL * endY - sumY));
  return {start, span, span == 0};
}

void DrawArcInto(const PixelRows& rows, const EllipseBox& box, const DirtyRect& clip,
                 const ArcAngles& arc, RawPixel c) {
  const long long sumX = box.left + box.right, sumY = box.top + box.bottom;
  RasterEllipse(
      box, clip, [](long long, long long, long long) {},
      [&](long long x, long long y) {
        if (arc.full ||
            TurnFrom(arc.start, ScreenAngle(2 * x + 1 - sumX, 2 * y + 1 - sumY)) <= arc.span)
          rows.Set(x, y, c);
      });
}

DirtyRect CopyPixels(const PixelRows& dst, int dstHeight, const PixelRows& src, int srcHeight,
                     long long dx, long long dy, long long sx, long long sy, long long w,
                     long long h) {
  auto clipAxis = [](long long& d, long long& s, long long& n, long long dSize, long long sSize) {
    const long long shift = std::max({0LL, -d, -s});
    d += shift, s += shift, n -= shift;
    n = std::min({n, dSize - d, sSize - s});
  };
  clipAxis(dx, sx, w, dst.width, src.width);
  clipAxis(dy, sy, h, dstHeight, srcHeight);
  if (w <= 0 || h <= 0) return {};
  const bool upwards = dst.bits == src.bits && dy > sy;  // overlapping rows: copy the last first
  for (long long i = 0; i < h; ++i) {
    const long long row = upwards ? h - 1 - i : i;
    std::memmove(dst.bits + (dy + row) * dst.bytesPerLine + dx * 4,
                 src.bits + (sy + row) * src.bytesPerLine + sx * 4, std::size_t(w) * 4);
  }
  return {int(dx), int(dy), int(dx + w), int(dy + h)};
}

}  // namespace platform::raster
