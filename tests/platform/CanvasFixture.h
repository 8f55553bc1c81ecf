// SPDX-License-Identifier: GPL-3.0-or-later
// What the canvas tests share: a white image with a canvas over it, the
// pixels of a colour, blocks and bounds, and textbook Bresenham.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/Canvas.h"

namespace platform::canvastest {

constexpr Color kWhite = MakeColor(255, 255, 255);
constexpr Color kPen = MakeColor(200, 0, 0);
constexpr Color kBrush = MakeColor(0, 0, 200);
constexpr Color kFont = MakeColor(0, 120, 0);

using PixelSet = std::set<std::pair<int, int>>;

inline PixelSet PixelsOf(const Canvas& canvas, Color color) {
  PixelSet set;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) == color) set.insert({x, y});
  return set;
}

inline PixelSet NonWhite(const Canvas& canvas) {
  PixelSet set;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) != kWhite) set.insert({x, y});
  return set;
}

inline PixelSet Block(int left, int top, int right, int bottom) {  // right, bottom excluded
  PixelSet set;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) set.insert({x, y});
  return set;
}

struct Bounds {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
  bool operator==(const Bounds&) const = default;
};

inline Bounds BoundsOf(const PixelSet& set) {
  Bounds b;
  for (auto [x, y] : set) {
    b.left = std::min(b.left, x), b.top = std::min(b.top, y);
    b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
  }
  return b;
}

inline std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

// Textbook Bresenham, octant by octant (error 2m - n, step the minor axis
// when it is positive), without the end pixel; the pixels inside the image.
inline PixelSet Bresenham(Point a, Point b, int width = 100, int height = 100) {
  PixelSet set;
  auto plot = [&](int x, int y) {
    if (x >= 0 && y >= 0 && x < width && y < height) set.insert({x, y});
  };
  const int dx = std::abs(b.x - a.x), dy = std::abs(b.y - a.y);
  const int sx = b.x < a.x ? -1 : 1, sy = b.y < a.y ? -1 : 1;
  int x = a.x, y = a.y;
  if (dx >= dy) {
    for (int i = 0, d = 2 * dy - dx; i < dx; ++i, x += sx) {
      plot(x, y);
      if (d > 0) y += sy, d -= 2 * dx;
      d += 2 * dy;
    }
  } else {
    for (int i = 0, d = 2 * dx - dy; i < dy; ++i, y += sy) {
      plot(x, y);
      if (d > 0) x += sx, d -= 2 * dy;
      d += 2 * dx;
    }
  }
  return set;
}

// A white image with a canvas over it.
struct Surface {
  QImage image;
  Canvas canvas{&image};
  explicit Surface(int width = 100, int height = 100) : image(width, height, QImage::Format_RGB32) {
    image.fill(Qt::white);
    canvas.SetPenColor(kPen);
    canvas.SetBrushColor(kBrush);
    canvas.SetFontColor(kFont);
  }
  void Clear() { image.fill(Qt::white); }
  void Line(Point a, Point b) {
    const Point pts[] = {a, b};
    canvas.Polyline(pts, 2);
  }
};

}  // namespace platform::canvastest
