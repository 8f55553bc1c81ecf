// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel rules of the canvas, checked on an off-screen image: edges of fills,
// line end pixels, polygon filling, ellipse and arc outlines, text cells,
// block copies and the dirty rectangle.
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

namespace platform {
namespace {

constexpr Color kWhite = MakeColor(255, 255, 255);
constexpr Color kPen = MakeColor(200, 0, 0);
constexpr Color kBrush = MakeColor(0, 0, 200);
constexpr Color kFont = MakeColor(0, 120, 0);

using PixelSet = std::set<std::pair<int, int>>;

PixelSet PixelsOf(const Canvas& canvas, Color color) {
  PixelSet set;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) == color) set.insert({x, y});
  return set;
}

PixelSet NonWhite(const Canvas& canvas) {
  PixelSet set;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.Pixel(x, y) != kWhite) set.insert({x, y});
  return set;
}

PixelSet Block(int left, int top, int right, int bottom) {  // right, bottom excluded
  PixelSet set;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) set.insert({x, y});
  return set;
}

struct Bounds {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;  // inclusive
  bool operator==(const Bounds&) const = default;
};

Bounds BoundsOf(const PixelSet& set) {
  Bounds b;
  for (auto [x, y] : set) {
    b.left = std::min(b.left, x), b.top = std::min(b.top, y);
    b.right = std::max(b.right, x), b.bottom = std::max(b.bottom, y);
  }
  return b;
}

std::ostream& operator<<(std::ostream& os, const Bounds& b) {
  return os << "(" << b.left << "," << b.top << ")-(" << b.right << "," << b.bottom << ")";
}

// Textbook Bresenham, octant by octant (error 2m - n, step the minor axis
// when it is positive), without the end pixel; the pixels inside the image.
PixelSet Bresenham(Point a, Point b, int width = 100, int height = 100) {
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

// ---------------------------------------------------------------- fills

TEST(CanvasFill, FillRectExcludesRightAndBottomAndClips) {
  struct Case {
    int left, top, right, bottom;
    PixelSet filled;
  };
  const Case cases[] = {
      {10, 10, 20, 15, Block(10, 10, 20, 15)},
      {-5, -5, 3, 2, Block(0, 0, 3, 2)},
      {95, 98, 200, 200, Block(95, 98, 100, 100)},
      {20, 20, 21, 21, Block(20, 20, 21, 21)},
      {20, 20, 20, 30, {}},  // no width
      {30, 30, 20, 40, {}},  // reversed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.left << "," << c.top << "," << c.right << "," << c.bottom);
    Surface s;
    s.canvas.FillRect(c.left, c.top, c.right, c.bottom);
    EXPECT_EQ(NonWhite(s.canvas), c.filled);
    EXPECT_EQ(PixelsOf(s.canvas, kBrush), c.filled);
  }
}

TEST(CanvasFill, ColoursKeepTheirChannelsInImageAndPixel) {
  Surface s;
  const Color c = MakeColor(10, 20, 30);
  s.canvas.SetBrushColor(c);
  s.canvas.FillRect(0, 0, 2, 1);
  s.canvas.SetPixel(5, 6, c);
  EXPECT_EQ(s.image.pixel(0, 0), qRgb(10, 20, 30));
  EXPECT_EQ(s.image.pixel(5, 6), qRgb(10, 20, 30));
  EXPECT_EQ(s.canvas.Pixel(1, 0), c);
  EXPECT_EQ(s.canvas.Pixel(5, 6), c);
}

TEST(CanvasFill, PixelsOutsideTheImageAreIgnoredAndReadAsZero) {
  Surface s;
  for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {100, 0}, {0, 100}, {INT_MIN, INT_MAX}}) {
    s.canvas.SetPixel(x, y, kPen);
    EXPECT_EQ(s.canvas.Pixel(x, y), 0u);
  }
  EXPECT_TRUE(NonWhite(s.canvas).empty());
}

// ---------------------------------------------------------------- lines

TEST(CanvasLine, LeavesOutItsEndPixelAndFollowsBresenhamInEveryDirection) {
  const Point centre{50, 50};
  // The 8 octants, the axes and diagonals, and odd lengths, where a pixel
  // can lie exactly half-way (the classic loop rounds towards the start).
  const Point offsets[] = {{30, 0},   {30, 11},  {30, 30},  {11, 30},   {0, 30},    {-11, 30},
                           {-30, 30}, {-30, 11}, {-30, 0},  {-30, -11}, {-30, -30}, {-11, -30},
                           {0, -30},  {11, -30}, {30, -30}, {30, -11},  {8, 1},     {-8, -1},
                           {1, 8},    {-1, -8},  {1, 0},    {0, -1},    {29, 10},   {-10, 29},
                           {7, 3},    {-7, -3},  {3, -7}};
  for (const Point& o : offsets) {
    SCOPED_TRACE(testing::Message() << "to offset " << o.x << "," << o.y);
    Surface s;
    const Point end{centre.x + o.x, centre.y + o.y};
    s.Line(centre, end);
    EXPECT_EQ(s.canvas.Pixel(centre.x, centre.y), kPen);
    EXPECT_EQ(s.canvas.Pixel(end.x, end.y), kWhite);
    EXPECT_EQ(NonWhite(s.canvas), Bresenham(centre, end));
  }
}

TEST(CanvasLine, ClippedLineKeepsThePixelsOfTheWholeLine) {
  const std::pair<Point, Point> lines[] = {
      {{-1000000, 30}, {1000000, 70}},
      {{-1000001, 30}, {1000000, 71}},
      {{1000000, 70}, {-1000000, 30}},
      {{50, -500}, {60, 700}},
      {{-300, -250}, {400, 420}},
      {{120, 50}, {50, 120}},  // starts outside, ends outside, crosses the corner
  };
  for (const auto& [a, b] : lines) {
    SCOPED_TRACE(testing::Message() << a.x << "," << a.y << " to " << b.x << "," << b.y);
    Surface s;
    s.Line(a, b);
    EXPECT_EQ(NonWhite(s.canvas), Bresenham(a, b));
  }
}

TEST(CanvasLine, ExtremeCoordinatesDrawTheVisiblePart) {
  PixelSet diagonal, row;
  for (int k = 0; k < 100; ++k) diagonal.insert({k, k}), row.insert({k, 50});
  Surface s;
  s.Line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX});
  EXPECT_EQ(NonWhite(s.canvas), diagonal);
  s.Clear();
  s.Line({INT_MAX, 50}, {INT_MIN, 50});
  EXPECT_EQ(NonWhite(s.canvas), row);
}

TEST(CanvasLine, PolylineLeavesOutOnlyItsLastPoint) {
  const Point open[] = {{10, 10}, {40, 10}, {40, 30}};
  const Point closed[] = {{10, 10}, {40, 10}, {40, 30}, {10, 30}, {10, 10}};
  Surface s;
  s.canvas.Polyline(open, 3);
  EXPECT_EQ(s.canvas.Pixel(10, 10), kPen);
  EXPECT_EQ(s.canvas.Pixel(40, 10), kPen);
  EXPECT_EQ(s.canvas.Pixel(40, 30), kWhite);
  EXPECT_EQ(s.canvas.Pixel(40, 29), kPen);

  s.Clear();
  s.canvas.Polyline(closed, 5);
  for (const Point& p : closed) EXPECT_EQ(s.canvas.Pixel(p.x, p.y), kPen) << p.x << "," << p.y;
  PixelSet expected;
  for (int i = 1; i < 5; ++i) expected.merge(Bresenham(closed[i - 1], closed[i]));
  EXPECT_EQ(NonWhite(s.canvas), expected);

  s.Clear();
  s.canvas.SetPenStyle(PenStyle::Clear);
  s.canvas.Polyline(closed, 5);
  EXPECT_TRUE(NonWhite(s.canvas).empty());
}

// ---------------------------------------------------------------- polygons

TEST(CanvasPolygon, SquareFillAndOutlineEdges) {
  const Point square[] = {{10, 10}, {20, 10}, {20, 20}, {10, 20}};
  struct Case {
    PenStyle pen;
    BrushStyle brush;
    PixelSet penPixels, brushPixels;
  };
  PixelSet outline = Block(10, 10, 21, 21);
  for (auto p : Block(11, 11, 20, 20)) outline.erase(p);
  const Case cases[] = {
      {PenStyle::Clear, BrushStyle::Solid, {}, Block(10, 10, 20, 20)},
      {PenStyle::Solid, BrushStyle::Solid, outline, Block(11, 11, 20, 20)},
      {PenStyle::Solid, BrushStyle::Clear, outline, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "pen " << int(c.pen) << " brush " << int(c.brush));
    Surface s;
    s.canvas.SetPenStyle(c.pen);
    s.canvas.SetBrushStyle(c.brush);
    s.canvas.Polygon(square, 4);
    EXPECT_EQ(PixelsOf(s.canvas, kPen), c.penPixels);
    EXPECT_EQ(PixelsOf(s.canvas, kBrush), c.brushPixels);
  }
}

TEST(CanvasPolygon, FivePointStarKeepsItsHole) {
  // A pentagram drawn in one stroke: the alternate rule leaves the pentagon
  // in the middle empty, the winding rule would fill it.
  std::vector<Point> star;
  for (int k = 0; k < 5; ++k) {
    const double a = std::numbers::pi / 2 + k * 4 * std::numbers::pi / 5;
    star.push_back(
        {int(std::lround(50 + 40 * std::cos(a))), int(std::lround(50 - 40 * std::sin(a)))});
  }
  Surface s;
  s.canvas.SetPenStyle(PenStyle::Clear);
  s.canvas.Polygon(star.data(), 5);
  EXPECT_EQ(s.canvas.Pixel(50, 50), kWhite);
  EXPECT_EQ(s.canvas.Pixel(50, 20), kBrush);  // in the top point
}

TEST(CanvasPolygon, CentresOnAnEdgeBelongToThePixelsRightOfIt) {
  // The diagonal runs through pixel centres: on the left of the fill they
  // are in, on the right out, as rectangles keep their left and top edges.
  const Point leftDiagonal[] = {{0, 0}, {4, 0}, {4, 4}};   // diagonal on the left
  const Point rightDiagonal[] = {{0, 0}, {4, 4}, {0, 4}};  // diagonal on the right
  PixelSet left, right;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) (x >= y ? left : right).insert({x, y});
  for (int y = 0; y < 4; ++y) right.erase({y, y});
  const struct {
    const Point* points;
    PixelSet expected;
  } cases[] = {{leftDiagonal, left}, {rightDiagonal, right}};
  for (const auto& c : cases) {
    Surface s;
    s.canvas.SetPenStyle(PenStyle::Clear);
    s.canvas.Polygon(c.points, 3);
    EXPECT_EQ(PixelsOf(s.canvas, kBrush), c.expected);
  }
}

TEST(CanvasPolygon, FillsExactlyThePixelCentresInsideRandomPolygons) {
  // The definition, pixel by pixel: the centre is inside when an odd number
  // of edges cross its row's centre line at or left of it.
  const auto inside = [](const std::vector<Point>& poly, int x, int y) {
    bool odd = false;
    for (std::size_t i = 0; i < poly.size(); ++i) {
      Point a = poly[i], b = poly[(i + 1) % poly.size()];
      if (a.y == b.y) continue;
      if (a.y > b.y) std::swap(a, b);
      if (y < a.y || y >= b.y) continue;
      const long long dy = b.y - a.y, dx = b.x - a.x;
      odd ^= 2LL * a.x * dy + (2LL * (y - a.y) + 1) * dx <= (2LL * x + 1) * dy;
    }
    return odd;
  };
  std::mt19937 random(7);
  for (int round = 0; round < 200; ++round) {
    std::vector<Point> poly(3 + random() % 10);
    for (Point& p : poly) p = {int(random() % 70) - 10, int(random() % 70) - 10};  // some outside
    Surface s(50, 50);
    s.canvas.SetPenStyle(PenStyle::Clear);
    s.canvas.Polygon(poly.data(), int(poly.size()));
    PixelSet expected;
    for (int y = 0; y < 50; ++y)
      for (int x = 0; x < 50; ++x)
        if (inside(poly, x, y)) expected.insert({x, y});
    ASSERT_EQ(PixelsOf(s.canvas, kBrush), expected) << "polygon " << round;
  }
}

TEST(CanvasPolygon, HugeCoordinatesStillFillTheVisiblePart) {
  const Point huge[] = {{-2000000000, -2000000000}, {2000000000, -2000000000}, {0, 2000000000}};
  Surface s;
  s.canvas.SetPenStyle(PenStyle::Clear);
  s.canvas.Polygon(huge, 3);
  EXPECT_EQ(s.canvas.Pixel(0, 0), kBrush);
  EXPECT_EQ(s.canvas.Pixel(s.canvas.Width() - 1, s.canvas.Height() - 1), kBrush);
}

// ---------------------------------------------------------------- ellipses and arcs

// Ellipse sizes worth checking: circles of every size 2..60, flat ones (where
// Qt's drawEllipse leaves the rectangle) and lines.
std::vector<std::pair<int, int>> EllipseSizes() {
  std::vector<std::pair<int, int>> sizes;
  for (int w = 2; w <= 60; ++w) sizes.push_back({w, w});
  for (auto [w, h] : {std::pair{14, 4}, {60, 2}, {60, 6}, {33, 17}, {12, 7}, {5, 3}, {9, 4}})
    sizes.push_back({w, h}), sizes.push_back({h, w});
  for (auto [w, h] : {std::pair{1, 1}, {1, 5}, {7, 1}}) sizes.push_back({w, h});
  return sizes;
}

PixelSet Mirrored(const PixelSet& set, int sumX, int sumY) {  // x -> sumX - x, y -> sumY - y
  PixelSet m;
  for (auto [x, y] : set) m.insert({sumX - x, sumY - y});
  return m;
}

TEST(CanvasEllipse, StaysInsideItsRectangleWithOutlineAndInside) {
  for (auto [w, h] : EllipseSizes()) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    Surface s;
    s.canvas.Ellipse(10, 10, 10 + w, 10 + h);
    const Bounds rect{10, 10, 10 + w - 1, 10 + h - 1};
    const PixelSet all = NonWhite(s.canvas), outline = PixelsOf(s.canvas, kPen);
    const PixelSet inside = PixelsOf(s.canvas, kBrush);
    EXPECT_EQ(BoundsOf(all), rect);
    EXPECT_EQ(BoundsOf(outline), rect);
    EXPECT_EQ(outline.size() + inside.size(), all.size()) << "a pixel in a third colour";
    EXPECT_EQ(Mirrored(all, 20 + w - 1, 20 + h - 1), all) << "not symmetric";
    if (w >= 5 && h >= 5) {
      EXPECT_EQ(s.canvas.Pixel(10 + w / 2, 10 + h / 2), kBrush);
    }
    for (auto [x, y] : inside)  // the outline closes the inside
      for (auto [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}})
        EXPECT_NE(s.canvas.Pixel(nx, ny), kWhite) << "leak at " << x << "," << y;
  }
}

TEST(CanvasEllipse, HugeEllipseDrawsItsVisiblePart) {
  Surface s;
  s.canvas.Ellipse(INT_MIN, INT_MIN, INT_MAX, INT_MAX);  // the image lies deep inside
  EXPECT_EQ(PixelsOf(s.canvas, kBrush).size(), 100u * 100u);
  s.Clear();
  s.canvas.Ellipse(-1000000, 40, 1000100, 60);  // a band through the image
  EXPECT_EQ(BoundsOf(NonWhite(s.canvas)), (Bounds{0, 40, 99, 59}));
  EXPECT_EQ(s.canvas.Pixel(50, 40), kPen);
  EXPECT_EQ(s.canvas.Pixel(50, 50), kBrush);
}

TEST(CanvasEllipse, WithoutPenFillsTheSameRectangleInTheBrushColour) {
  for (auto [w, h] : EllipseSizes()) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    Surface s;
    s.canvas.SetPenStyle(PenStyle::Clear);
    s.canvas.Ellipse(10, 10, 10 + w, 10 + h);
    EXPECT_EQ(BoundsOf(PixelsOf(s.canvas, kBrush)), (Bounds{10, 10, 10 + w - 1, 10 + h - 1}));
    EXPECT_EQ(PixelsOf(s.canvas, kBrush), NonWhite(s.canvas));
  }
}

TEST(CanvasEllipse, WithoutBrushDrawsTheSameOutlineOnly) {
  for (auto [w, h] : EllipseSizes()) {
    SCOPED_TRACE(testing::Message() << w << " x " << h);
    Surface filled, hollow;
    filled.canvas.Ellipse(10, 10, 10 + w, 10 + h);
    hollow.canvas.SetBrushStyle(BrushStyle::Clear);
    hollow.canvas.Ellipse(10, 10, 10 + w, 10 + h);
    EXPECT_EQ(NonWhite(hollow.canvas), PixelsOf(filled.canvas, kPen));
  }
}

// A part of an ellipse sets exactly the pixels the whole one sets there:
// parts across the centre, at the edges, beyond the image and empty.
TEST(CanvasEllipse, PartSetsThePixelsOfTheWholeWithinIt) {
  const DirtyRect parts[] = {{30, 30, 46, 40},   {0, 0, 100, 31},    {44, 10, 45, 90},
                             {-50, -50, 20, 70}, {60, 60, 200, 200}, {40, 40, 40, 60}};
  for (auto [w, h] : EllipseSizes()) {
    for (const DirtyRect& part : parts) {
      SCOPED_TRACE(testing::Message() << w << " x " << h << " in " << part.left << "," << part.top
                                      << "-" << part.right << "," << part.bottom);
      Surface whole, cut;
      whole.canvas.Ellipse(10, 10, 10 + w, 10 + h);
      cut.canvas.EllipsePart(10, 10, 10 + w, 10 + h, part);
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
          const bool in = x >= part.left && x < part.right && y >= part.top && y < part.bottom;
          ASSERT_EQ(cut.canvas.Pixel(x, y), in ? whole.canvas.Pixel(x, y) : kWhite)
              << x << "," << y;
        }
    }
  }
}

TEST(CanvasArc, FullArcIsTheEllipseOutline) {
  // Equal rays give the whole outline, also when the two points differ: the
  // top-left corner and the point three times as far from the centre. The
  // rectangle lies inside the image, across its top-left and its bottom-right corner.
  for (auto [w, h] : EllipseSizes()) {
    for (Point at : {Point{20, 20}, Point{-w / 2, -h / 3}, Point{140 - w / 2, 140 - h / 3}}) {
      SCOPED_TRACE(testing::Message() << w << " x " << h << " at " << at.x << "," << at.y);
      const int l = at.x, t = at.y, r = at.x + w, b = at.y + h;
      Surface ellipse(140, 140), arc(140, 140), shortRay(140, 140);
      ellipse.canvas.Ellipse(l, t, r, b);
      arc.canvas.Arc(l, t, r, b, r + 100, t, r + 100, t);
      shortRay.canvas.Arc(l, t, r, b, l, t, 2 * l - r, 2 * t - b);
      const PixelSet outline = PixelsOf(ellipse.canvas, kPen);
      EXPECT_EQ(NonWhite(arc.canvas), outline);
      EXPECT_EQ(NonWhite(shortRay.canvas), outline);
    }
  }
}

TEST(CanvasArc, QuarterFromRightToTopLiesInTheUpperRightQuadrant) {
  for (int r : {2, 3, 10, 25, 40}) {
    SCOPED_TRACE(testing::Message() << "radius " << r);
    const int cx = 50, cy = 50;
    Surface full, quarter, rest;
    full.canvas.Arc(cx - r, cy - r, cx + r, cy + r, cx + 100, cy, cx + 100, cy);
    quarter.canvas.Arc(cx - r, cy - r, cx + r, cy + r, cx + 100, cy, cx, cy - 100);
    rest.canvas.Arc(cx - r, cy - r, cx + r, cy + r, cx, cy - 100, cx + 100, cy);
    PixelSet upperRight, others;
    for (auto [x, y] : NonWhite(full.canvas))
      (x >= cx && y < cy ? upperRight : others).insert({x, y});
    EXPECT_EQ(NonWhite(quarter.canvas), upperRight);
    EXPECT_EQ(NonWhite(rest.canvas), others);  // counter-clockwise the long way round
  }
}

TEST(CanvasArc, EndsWhereTheRayCutsAFlatEllipse) {
  // Ellipse 80 x 40 about (50, 50); arc from the 0 degree ray to the 45
  // degree ray. Read as parametric angles the arc would stop at 26.6 degrees.
  Surface s;
  s.canvas.Arc(10, 30, 90, 70, 150, 50, 150, -50);
  const PixelSet arc = NonWhite(s.canvas);
  ASSERT_FALSE(arc.empty());
  double widest = 0;
  for (auto [x, y] : arc) {
    const double dx = x + 0.5 - 50, up = 50 - (y + 0.5);
    EXPECT_GE(up, 0) << x << "," << y;
    EXPECT_LE(up, dx) << x << "," << y;
    widest = std::max(widest, std::atan2(up, dx) * 180 / std::numbers::pi);
  }
  EXPECT_GT(widest, 43);
}

// ---------------------------------------------------------------- text

TEST(CanvasText, CourierAdvancesAreWholePixelsAndFixed) {
  struct Case {
    int points;
    bool bold;
  };
  for (const Case& c : {Case{10, false}, Case{12, false}, Case{16, true}}) {
    SCOPED_TRACE(testing::Message() << c.points << (c.bold ? " bold" : ""));
    Surface s;
    s.canvas.SetFontName("Courier");
    s.canvas.SetFontSize(c.points);
    s.canvas.SetFontBold(c.bold);
    const int t = s.canvas.TextWidth("T");
    EXPECT_GT(t, 0);
    EXPECT_EQ(s.canvas.TextWidth(std::string(37, 'T')), 37 * t);
    EXPECT_EQ(s.canvas.TextWidth("iiii"), s.canvas.TextWidth("WWWW"));
    EXPECT_EQ(s.canvas.TextWidth("\xE4\xB0"), 2 * t);  // one cell per Windows-1252 byte
    EXPECT_GT(s.canvas.TextHeight("T"), t);
  }
}

TEST(CanvasText, SolidBrushFillsExactlyTheCellClearBrushKeepsTheBackground) {
  for (BrushStyle brush : {BrushStyle::Solid, BrushStyle::Clear}) {
    SCOPED_TRACE(brush == BrushStyle::Solid ? "solid" : "clear");
    Surface s;
    s.canvas.SetFontName("Courier");
    s.canvas.SetFontSize(10);
    s.canvas.SetBrushStyle(brush);
    const std::string text = "Tg\xE4";
    const int x = 20, y = 30, w = s.canvas.TextWidth(text), h = s.canvas.TextHeight(text);
    s.canvas.TextOut(x, y, text);
    const Color background = brush == BrushStyle::Solid ? kBrush : kWhite;
    const PixelSet cell = Block(x, y, x + w, y + h);
    const PixelSet glyphs = PixelsOf(s.canvas, kFont);
    EXPECT_FALSE(glyphs.empty());
    for (auto [px, py] : cell) {
      const Color c = s.canvas.Pixel(px, py);
      EXPECT_TRUE(c == background || c == kFont) << px << "," << py;  // no antialiasing
    }
    for (auto p : NonWhite(s.canvas)) EXPECT_TRUE(cell.count(p)) << p.first << "," << p.second;
  }
}

TEST(CanvasText, ConvertsWindows1252Characters) {
  // "a", "ä" and the fallback "?" must each give their own glyph.
  std::vector<PixelSet> glyphs;
  for (const char* text : {"a", "\xE4", "?"}) {
    Surface s;
    s.canvas.SetFontName("Courier");
    s.canvas.SetFontSize(12);
    s.canvas.TextOut(10, 10, text);
    glyphs.push_back(PixelsOf(s.canvas, kFont));
    EXPECT_FALSE(glyphs.back().empty()) << text;
  }
  EXPECT_NE(glyphs[0], glyphs[1]);
  EXPECT_NE(glyphs[1], glyphs[2]);
}

TEST(CanvasText, ATextDrawnAgainGivesTheSamePixels) {
  // Texts are measured once and laid out anew only from their second
  // drawing on: every drawing must still look like the first, also after a
  // change of font and back.
  const struct {
    const char* font;
    int size;
    bool bold;
  } fonts[] = {{"Courier", 10, false}, {"Courier", 16, true}, {"MS Sans Serif", 8, false}};
  for (const auto& f : fonts) {
    SCOPED_TRACE(f.font);
    Surface s(420, 200);
    const auto useFont = [&] {
      s.canvas.SetFontName(f.font);
      s.canvas.SetFontSize(f.size);
      s.canvas.SetFontBold(f.bold);
    };
    useFont();
    const std::string text = " Positionswinkel der Rotationsachse =  12.5\xB0 (\"s\")";
    for (int k = 0; k < 4; ++k) {
      if (k == 3) {  // the font changed in between
        s.canvas.SetFontSize(f.size + 3);
        s.canvas.TextOut(5, 180, "x");
        useFont();
      }
      s.canvas.TextOut(5, 5 + 40 * k, text);
    }
    const QImage first = s.image.copy(0, 0, 420, 40);
    for (int k = 1; k < 4; ++k)
      EXPECT_EQ(s.image.copy(0, 40 * k, 420, 40), first) << "drawing " << k;
  }
}

// Texts in a fixed-pitch font are put together from the glyphs of their
// characters; they must look exactly as the same text laid out whole, which
// the canvas does over a vector device (here an image as well), also where
// they are cut off by the image's edges.
TEST(CanvasText, TextsPutTogetherLookAsLaidOutWhole) {
  const struct {
    const char* font;
    int size;
    bool bold;
  } fonts[] = {{"Courier", 10, false},
               {"Courier", 12, false},
               {"Courier", 16, true},
               {"MS Sans Serif", 8, false}};
  const std::string texts[] = {"  -123.4\xB0", "360.0\xB0",      " Wg_|\xE4\xD6\xDF\x80 {x}",
                               "Tab\there",    "soft\xADhyphen", "mixed \x81 byte"};
  const QPoint places[] = {{7, 5}, {-9, -6}, {250, 26}};
  for (const auto& f : fonts) {
    SCOPED_TRACE(f.font);
    for (const std::string& text : texts)
      for (const QPoint& at : places) {
        SCOPED_TRACE(text);
        SCOPED_TRACE(testing::Message() << "at " << at.x() << "," << at.y());
        Surface raster(300, 40);
        QImage reference(300, 40, QImage::Format_RGB32);
        reference.fill(Qt::white);
        reference.setDotsPerMeterX(3780);
        reference.setDotsPerMeterY(3780);
        Canvas whole(&reference, 300, 40);
        int widths[2];
        int k = 0;
        for (Canvas* c : {&raster.canvas, &whole}) {
          c->SetFontName(f.font);
          c->SetFontSize(f.size);
          c->SetFontBold(f.bold);
          c->SetFontColor(kFont);
          c->SetBrushColor(kBrush);
          c->TextOut(at.x(), at.y(), text);
          widths[k++] = c->TextWidth(text);
        }
        EXPECT_EQ(widths[0], widths[1]);
        EXPECT_FALSE(PixelsOf(raster.canvas, kFont).empty());
        EXPECT_TRUE(raster.image == reference);
      }
  }
}

// ---------------------------------------------------------------- blocks

TEST(CanvasCopy, CopiesOneToOneClippedToBothImages) {
  Surface source(20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) source.canvas.SetPixel(x, y, MakeColor(x, y, 7));
  struct Case {
    int destX, destY, srcX, srcY, width, height;
  };
  const Case cases[] = {
      {10, 10, 2, 3, 5, 4},       {-3, -2, 0, 0, 10, 10},          {5, 5, -4, -6, 10, 10},
      {95, 90, 0, 0, 20, 20},     {30, 30, 15, 15, 20, 20},        {10, 10, 0, 0, 0, 5},
      {INT_MAX, 0, 0, 0, 20, 20}, {0, 0, INT_MIN, 0, INT_MAX, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.destX << "," << c.destY << " from " << c.srcX << ","
                                    << c.srcY << " " << c.width << "x" << c.height);
    Surface dest;
    dest.canvas.CopyRect(c.destX, c.destY, source.canvas, c.srcX, c.srcY, c.width, c.height);
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) {
        const long long sx = (long long)x - c.destX + c.srcX, sy = (long long)y - c.destY + c.srcY;
        const bool inBlock = x - (long long)c.destX >= 0 && x - (long long)c.destX < c.width &&
                             y - (long long)c.destY >= 0 && y - (long long)c.destY < c.height;
        const bool inSource = sx >= 0 && sx < 20 && sy >= 0 && sy < 20;
        const Color expected = inBlock && inSource ? MakeColor(int(sx), int(sy), 7) : kWhite;
        ASSERT_EQ(dest.canvas.Pixel(x, y), expected) << x << "," << y;
      }
  }
}

TEST(CanvasCopy, OverlappingCopyWithinOneImage) {
  for (Point shift : {Point{1, 1}, Point{-1, -1}, Point{3, 0}, Point{0, -3}}) {
    SCOPED_TRACE(testing::Message() << shift.x << "," << shift.y);
    Surface s;
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 100; ++x) s.canvas.SetPixel(x, y, MakeColor(x, y, 1));
    const QImage before = s.image.copy();
    s.canvas.CopyRect(20 + shift.x, 20 + shift.y, s.canvas, 20, 20, 30, 30);
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        ASSERT_EQ(s.image.pixel(20 + shift.x + x, 20 + shift.y + y), before.pixel(20 + x, 20 + y));
  }
}

// ---------------------------------------------------------------- painter and memory

TEST(CanvasMemory, PainterAndDirectWritesShareTheImage) {
  Surface s;
  const uchar* bits = s.image.constBits();
  s.canvas.FillRect(0, 0, 50, 50);  // painter
  s.canvas.SetPixel(10, 10, kPen);  // direct
  s.Line({0, 60}, {50, 60});
  const QImage snapshot = s.image;  // taken while the painter is open
  s.canvas.FillRect(5, 5, 15, 15);
  s.canvas.SetPixel(30, 30, kPen);
  EXPECT_EQ(s.image.constBits(), bits);
  EXPECT_EQ(s.canvas.Pixel(10, 10), kBrush);
  EXPECT_EQ(s.canvas.Pixel(30, 30), kPen);
  EXPECT_EQ(s.canvas.Pixel(49, 60), kPen);
  EXPECT_EQ(snapshot.pixel(10, 10), qRgb(200, 0, 0));  // the snapshot kept its pixels
  EXPECT_EQ(snapshot.pixel(30, 30), qRgb(0, 0, 200));
}

TEST(CanvasMemory, ReplacedImageIsDrawnOnWithTheSameAttributes) {
  Surface s;
  s.canvas.FillRect(0, 0, 10, 10);  // opens the painter on the old image
  QImage bigger(150, 120, QImage::Format_RGB32);
  bigger.fill(Qt::white);
  s.canvas.ReplaceImage(std::move(bigger));
  EXPECT_EQ(s.canvas.Width(), 150);
  EXPECT_EQ(s.canvas.Height(), 120);
  s.canvas.FillRect(140, 110, 150, 120);
  s.Line({0, 119}, {150, 119});
  EXPECT_EQ(s.canvas.Pixel(145, 115), kBrush);
  EXPECT_EQ(s.canvas.Pixel(0, 119), kPen);
  EXPECT_EQ(s.canvas.Pixel(5, 5), kWhite);
}

// ---------------------------------------------------------------- dirty rectangle

// Whether pixel (x, y) lies in one of the areas.
bool InAreas(const std::vector<DirtyRect>& areas, int x, int y) {
  return std::any_of(areas.begin(), areas.end(), [&](const DirtyRect& a) {
    return a.left <= x && x < a.right && a.top <= y && y < a.bottom;
  });
}

TEST(CanvasDirty, CoversEveryChangedPixelAndIsTakenOnce) {
  const std::pair<const char*, std::function<void(Surface&)>> operations[] = {
      {"line",
       [](Surface& s) {
         s.Line({10, 20}, {60, 45});
       }},
      {"line beyond the image",
       [](Surface& s) {
         s.Line({-50, 50}, {500, 60});
       }},
      {"fill", [](Surface& s) { s.canvas.FillRect(5, 6, 30, 40); }},
      {"polygon",
       [](Surface& s) {
         const Point pts[] = {{10, 10}, {80, 30}, {30, 90}};
         s.canvas.Polygon(pts, 3);
       }},
      {"ellipse", [](Surface& s) { s.canvas.Ellipse(20, 30, 71, 52); }},
      {"arc", [](Surface& s) { s.canvas.Arc(-20, -20, 60, 60, 100, 20, 20, -100); }},
      {"text",
       [](Surface& s) {
         s.canvas.SetFontName("Courier");
         s.canvas.SetFontSize(16);
         s.canvas.SetFontBold(true);
         s.canvas.SetBrushStyle(BrushStyle::Clear);
         s.canvas.TextOut(50, 40, "_Wg\xE4");  // "_" inks left of its cell
       }},
      {"pixel", [](Surface& s) { s.canvas.SetPixel(99, 0, kPen); }},
      {"copy",
       [](Surface& s) {
         Surface other(10, 10);
         other.canvas.FillRect(0, 0, 10, 10);
         s.canvas.CopyRect(95, -5, other.canvas, 0, 0, 10, 10);
       }},
  };
  for (const auto& [name, draw] : operations) {
    SCOPED_TRACE(name);
    Surface s;
    EXPECT_TRUE(s.canvas.TakeDirty().Empty());
    draw(s);
    const DirtyRect dirty = s.canvas.TakeDirty();
    const PixelSet changed = NonWhite(s.canvas);
    ASSERT_FALSE(changed.empty());
    const Bounds b = BoundsOf(changed);
    EXPECT_LE(dirty.left, b.left);
    EXPECT_LE(dirty.top, b.top);
    EXPECT_GT(dirty.right, b.right);
    EXPECT_GT(dirty.bottom, b.bottom);
    EXPECT_GE(dirty.left, 0);
    EXPECT_GE(dirty.top, 0);
    EXPECT_LE(dirty.right, 100);
    EXPECT_LE(dirty.bottom, 100);
    EXPECT_TRUE(s.canvas.TakeDirty().Empty());

    s.Clear();
    draw(s);
    const std::vector<DirtyRect> areas = s.canvas.TakeDirtyAreas();
    for (auto [x, y] : NonWhite(s.canvas)) EXPECT_TRUE(InAreas(areas, x, y)) << x << "," << y;
    for (const DirtyRect& a : areas) {
      EXPECT_GE(a.left, 0);
      EXPECT_GE(a.top, 0);
      EXPECT_LE(a.right, 100);
      EXPECT_LE(a.bottom, 100);
    }
    EXPECT_TRUE(s.canvas.TakeDirtyAreas().empty());
    EXPECT_TRUE(s.canvas.TakeDirty().Empty()) << "the areas and the box are taken together";
  }
}

// Long lines in every direction and things far apart: the areas hold every
// changed pixel and are a small part of the box around them all.
TEST(CanvasDirty, AreasFollowLongLines) {
  Surface s(1000, 700);
  std::mt19937 random(7);
  std::uniform_int_distribution<int> x(-200, 1200), y(-200, 900);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    s.Clear();
    s.canvas.TakeDirty();
    s.Line({x(random), y(random)}, {x(random), y(random)});
    s.canvas.SetPixel(3, 690, kPen);
    const std::vector<DirtyRect> areas = s.canvas.TakeDirtyAreas();
    long long covered = 0;
    for (const DirtyRect& a : areas) covered += (long long)(a.right - a.left) * (a.bottom - a.top);
    const PixelSet changed = NonWhite(s.canvas);
    for (auto [px, py] : changed) ASSERT_TRUE(InAreas(areas, px, py)) << px << "," << py;
    EXPECT_LT(covered, 1000LL * 700 / 5);
    EXPECT_LE(covered, 200 * ((long long)changed.size() + 64)) << "a band of tiles along the line";
  }
}

TEST(CanvasDirty, LineGivesItsOwnBox) {
  Surface s;
  s.Line({10, 20}, {60, 45});
  const DirtyRect d = s.canvas.TakeDirty();
  EXPECT_EQ(d.left, 10);
  EXPECT_EQ(d.top, 20);
  EXPECT_GE(d.right, 60);
  EXPECT_LE(d.right, 61);
  EXPECT_GE(d.bottom, 45);
  EXPECT_LE(d.bottom, 46);
}

TEST(CanvasDirty, NothingDrawnLeavesItEmpty) {
  Surface s;
  const Point pts[] = {{10, 10}, {50, 50}};
  s.canvas.FillRect(20, 20, 20, 40);
  s.canvas.FillRect(-10, -10, -1, -1);
  s.canvas.SetPenStyle(PenStyle::Clear);
  s.canvas.Polyline(pts, 2);
  s.canvas.Arc(0, 0, 50, 50, 0, 0, 0, 0);
  s.canvas.TextOut(200, 200, "far away");
  EXPECT_TRUE(s.canvas.TakeDirty().Empty());
  EXPECT_TRUE(NonWhite(s.canvas).empty());
}

}  // namespace
}  // namespace platform
