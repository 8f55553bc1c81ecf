// SPDX-License-Identifier: GPL-3.0-or-later
// Pen colour, ellipses, arcs and half-ellipses: the ellipse outline always in
// BorderColor, arcs between their rays, the half a tilt angle selects, and
// the fill state a filled half-ellipse leaves behind.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Shapes.h"

namespace {

using graf::Fenster;
using graf::Kern;
using platform::Color;
using platform::MakeColor;

class ShapesTest : public graftest::PaletteTest {
 protected:
  Color White() { return C(Kern.White); }

  // Whether colour c appears within 1 pixel of the circle point in the direction
  // degrees (counter-clockwise on the screen) at distance r - 1 to r + 1.
  bool OnRay(int cx, int cy, int r, double degrees, Color c) {
    const double a = degrees * std::numbers::pi / 180;
    for (int d = r - 1; d <= r + 1; ++d) {
      const int x = cx + int(std::lround(d * std::cos(a))),
                y = cy - int(std::lround(d * std::sin(a)));
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (Px(x + dx, y + dy) == c) return true;
    }
    return false;
  }

  // First and last x in row y, first and last y in column x, that are not white.
  struct Extent {
    int left, right, top, bottom;
  };
  Extent InkExtent(int x, int y) {
    Extent e{-1, -1, -1, -1};
    for (int i = 0; i < Screen().Width(); ++i)
      if (Px(i, y) != White()) e.right = i, e.left = e.left < 0 ? i : e.left;
    for (int i = 0; i < Screen().Height(); ++i)
      if (Px(x, i) != White()) e.bottom = i, e.top = e.top < 0 ? i : e.top;
    return e;
  }
};

TEST_F(ShapesTest, SetPenColorSetsTheCanvasPen) {
  graf::SetPenColor(Kern.Magenta);
  EXPECT_EQ(Screen().PenColor(), C(Kern.Magenta));
}

TEST_F(ShapesTest, EllipseOutlineIsAlwaysBorderColor) {
  struct Case {
    const char* name;
    int fill, border;
    platform::PenStyle style;  // set after SetFill
  } const cases[] = {{"with border", Kern.Red, Kern.Blue, platform::PenStyle::Solid},
                     {"border none", Kern.Red, Kern.Blue, platform::PenStyle::Clear},
                     {"fill as border", Kern.Green, Kern.Green, platform::PenStyle::Clear}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    graf::ClearScreen();
    graf::SetFill(255, c.fill, c.border);
    Kern.BorderStyle = c.style;
    graf::SetPenColor(Kern.Yellow);
    graf::DrawEllipse(300, 200, 30, 20);
    const Extent e = InkExtent(300, 200);
    EXPECT_EQ(e.left, 270);
    EXPECT_EQ(e.right, 329);  // right and bottom of the bounding rectangle excluded
    EXPECT_EQ(e.top, 180);
    EXPECT_EQ(e.bottom, 219);
    EXPECT_EQ(Px(e.left, 200), C(c.border));
    EXPECT_EQ(Px(300, e.top), C(c.border));
    EXPECT_EQ(Px(300, 200), C(c.fill));
    EXPECT_EQ(Screen().PenColor(), C(Kern.Yellow)) << "pen colour restored";
  }
}

TEST_F(ShapesTest, ArcRunsCounterClockwiseFromStartToEndRay) {
  const int cx = 400, cy = 300, r = 40;
  struct Case {
    double start, end;
    std::vector<double> drawn, empty;  // directions in degrees
  } const cases[] = {
      {0, 360, {0, 45, 90, 135, 180, 225, 270, 315}, {}},
      {0, 90, {0, 45, 90}, {135, 180, 225, 270, 315}},
      {90, 0, {90, 135, 180, 225, 270, 315, 0}, {45}},
      {-90, 0, {270, 315, 0}, {45, 90, 135, 180, 225}},
      {180, 180, {0, 90, 180, 270}, {}},  // coinciding rays: full circle
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("arc " + std::to_string(c.start) + " to " + std::to_string(c.end));
    graf::ClearScreen();
    graf::SetPenColor(Kern.Red);
    graf::DrawArc(cx, cy, r, c.start, c.end);
    for (double d : c.drawn) EXPECT_TRUE(OnRay(cx, cy, r, d, C(Kern.Red))) << d;
    for (double d : c.empty) EXPECT_FALSE(OnRay(cx, cy, r, d, C(Kern.Red))) << d;
    EXPECT_EQ(Px(cx, cy), White()) << "nothing filled";
  }
}

TEST_F(ShapesTest, HalfEllipseAngleAndSignOfBChooseTheHalf) {
  const int cx = 400, cy = 300;
  struct Case {
    double angle;
    int b;
    int inX, inY, outX, outY;  // a point of the drawn half, one of the other half
  } const cases[] = {
      {0, 20, cx, cy - 10, cx, cy + 10},    // upper half
      {0, -20, cx, cy + 10, cx, cy - 10},   // lower half
      {90, 20, cx - 10, cy, cx + 10, cy},   // left half
      {180, 20, cx, cy + 10, cx, cy - 10},  // lower half
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("angle " + std::to_string(c.angle) + ", b " + std::to_string(c.b));
    graf::ClearScreen();
    graf::DrawHalfEllipse(cx, cy, 40, c.b, 255, Kern.Red, false, true, c.angle);
    EXPECT_EQ(Px(c.inX, c.inY), C(Kern.Red));
    EXPECT_EQ(Px(c.outX, c.outY), White());
  }
}

TEST_F(ShapesTest, HalfEllipseOutlineIsBlackArcAndDiameter) {
  const int cx = 400, cy = 300;
  graf::DrawHalfEllipse(cx, cy, 40, 20, 255, Kern.Red, true, false, 0);
  EXPECT_EQ(Px(cx, cy - 20), C(Kern.Black)) << "top of the arc, P(90)";
  EXPECT_EQ(Px(cx - 40, cy), C(Kern.Black)) << "P(180)";
  EXPECT_EQ(Px(cx, cy), C(Kern.Black)) << "on the diameter";
  EXPECT_EQ(Px(cx, cy - 10), White()) << "not filled";
  EXPECT_EQ(Px(cx, cy + 10), White());
  EXPECT_EQ(Screen().PenColor(), C(Kern.Black));
}

TEST_F(ShapesTest, FilledHalfEllipseLeavesItsFillButTheOldBorderColor) {
  const int cx = 400, cy = 300;
  struct Case {
    bool outlined;
    platform::PenStyle style;
    Color diameter;  // the pixel at the centre, on the diameter
  };
  const Case cases[] = {{false, platform::PenStyle::Clear, White()},
                        {true, platform::PenStyle::Solid, C(Kern.Magenta)}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.outlined ? "outlined" : "not outlined");
    graf::ClearScreen();
    graf::SetFill(255, Kern.Red, Kern.Blue);
    Screen().SetBrushColor(MakeColor(9, 8, 7));
    graf::SetPenColor(Kern.Magenta);
    graf::DrawHalfEllipse(cx, cy, 40, 20, 255, Kern.Green, c.outlined, true, 0);
    EXPECT_EQ(Px(cx, cy - 10), C(Kern.Green));
    EXPECT_EQ(Px(cx, cy), c.diameter) << "outline in the pen colour";
    EXPECT_EQ(Kern.FillColor, C(Kern.Green));
    EXPECT_EQ(Kern.BorderStyle, c.style);
    EXPECT_EQ(Kern.BorderColor, Kern.Blue);
    EXPECT_EQ(Screen().BrushColor(), MakeColor(9, 8, 7));
    EXPECT_EQ(Screen().PenColor(), C(Kern.Magenta));

    // A later bar takes the half-ellipse's fill and border setting.
    graf::FillBar(100, 100, 10, 10);
    EXPECT_EQ(Px(105, 105), C(Kern.Green));
    EXPECT_EQ(Px(110, 105), c.outlined ? C(Kern.Blue) : White());
  }
}

TEST_F(ShapesTest, HalfEllipseBrightnessDarkensTheFill) {
  graf::DrawHalfEllipse(400, 300, 40, 20, 100, Kern.White, false, true, 0);
  EXPECT_EQ(Px(400, 290), MakeColor(115, 115, 115));
}

}  // namespace
