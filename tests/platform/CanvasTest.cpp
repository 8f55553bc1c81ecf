// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel rules of the canvas, checked on an off-screen image: edges of fills,
// line end pixels, polygon filling, ellipse and arc outlines.
#include "CanvasFixture.h"

namespace platform {
namespace {

using namespace canvastest;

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
      const __int128 dy = (long long)b.y - a.y, dx = (long long)b.x - a.x;
      odd ^=
          2 * __int128(a.x) * dy + (2 * (__int128(y) - a.y) + 1) * dx <= (2 * __int128(x) + 1) * dy;
    }
    return odd;
  };
  std::mt19937 random(7);
  for (int round = 0; round < 400; ++round) {
    std::vector<Point> poly(3 + random() % 10);
    for (Point& p : poly) p = {int(random() % 70) - 10, int(random() % 70) - 10};  // some outside
    // Half the rounds with a vertex far out, where 64 bits no longer hold
    // the crossings: the same pixels, in either backend.
    if (round % 2 == 1)
      poly[random() % poly.size()] = {int(random() % 4000000001LL - 2000000000LL),
                                      int(random() % 4000000001LL - 2000000000LL)};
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

}  // namespace
}  // namespace platform
