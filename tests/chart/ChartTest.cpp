// SPDX-License-Identifier: GPL-3.0-or-later
// The chart module: the tick rule and its labels, the mapping of a plot
// area, and what its drawing leaves on an off-screen canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "chart/Chart.h"
#include "platform/Bitmap.h"

namespace chart {
namespace {

constexpr platform::Color kWhite = platform::MakeColor(255, 255, 255);
constexpr platform::Color kRed = platform::MakeColor(220, 0, 0);
constexpr platform::Color kBlue = platform::MakeColor(0, 0, 220);

TEST(TickRule, RangesAndTheTicksTheyGet) {
  struct Case {
    Real low, high;
    int maxIntervals;
    TickUnit unit;
    Real step;
    std::vector<Real> ticks;
  };
  const Case cases[] = {
      {0, 27.55, 10, TickUnit::Number, 5, {0, 5, 10, 15, 20, 25}},  // days of a month
      {0, 365.26, 10, TickUnit::Number, 50, {0, 50, 100, 150, 200, 250, 300, 350}},
      {-6.13, 6.5, 10, TickUnit::Angle, 2, {-6, -4, -2, 0, 2, 4, 6}},
      {-6.13, 6.5, 14, TickUnit::Angle, 1, {-6, -5, -4, -3, -2, -1, 0, 1, 2, 3, 4, 5, 6}},
      {-23.5, 23.5, 10, TickUnit::Angle, 5, {-20, -15, -10, -5, 0, 5, 10, 15, 20}},
      {0, 360, 8, TickUnit::Angle, 45, {0, 45, 90, 135, 180, 225, 270, 315, 360}},
      {0, 360, 4, TickUnit::Angle, 90, {0, 90, 180, 270, 360}},
      {0, 100, 4, TickUnit::Angle, 30, {0, 30, 60, 90}},  // the angle ladder: 10, 15, 30
      {0, 100, 4, TickUnit::Number, 50, {0, 50, 100}},    // numbers: 20, 50
      {0, 6, 3, TickUnit::Number, 2, {0, 2, 4, 6}},       // 6 / 2 is three steps, not four
      {-0.3,
       0.7,
       10,
       TickUnit::Number,
       0.1L,
       {-0.3L, -0.2L, -0.1L, 0, 0.1L, 0.2L, 0.3L, 0.4L, 0.5L, 0.6L, 0.7L}},
      {-1, 1, 1, TickUnit::Angle, 2, {0}},                   // across zero: two intervals at least
      {0, 2000, 3, TickUnit::Angle, 1000, {0, 1000, 2000}},  // past 360 as numbers
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(double(c.low)) + " to " + std::to_string(double(c.high)) + " in " +
                 std::to_string(c.maxIntervals));
    const Real step = TickStep(c.low, c.high, c.maxIntervals, c.unit);
    EXPECT_NEAR(double(step), double(c.step), 1e-12);
    const std::vector<Real> ticks = TickValues(c.low, c.high, step);
    ASSERT_EQ(ticks.size(), c.ticks.size());
    for (std::size_t i = 0; i < ticks.size(); ++i)
      EXPECT_NEAR(double(ticks[i]), double(c.ticks[i]), 1e-12);
  }
  // No range, or no room: no ticks.
  EXPECT_EQ(TickStep(3, 3, 10, TickUnit::Number), 0);
  EXPECT_EQ(TickStep(4, 3, 10, TickUnit::Number), 0);
  EXPECT_EQ(TickStep(0, NAN, 10, TickUnit::Number), 0);
  EXPECT_EQ(TickStep(0, 1, 0, TickUnit::Number), 0);
  EXPECT_TRUE(TickValues(0, 1, 0).empty());
}

TEST(TickRule, LabelsCarryTheDecimalsOfTheStep) {
  struct Case {
    Real value, step;
    const char* label;
  };
  const Case cases[] = {{45, 45, "45"},         {-6, 2, "-6"},        {2.5L, 0.5L, "2.5"},
                        {0.3L, 0.1L, "0.3"},    {-0.0L, 1, "0"},      {-1e-17L, 0.1L, "0.0"},
                        {0.25L, 0.05L, "0.25"}, {1000, 1000, "1000"}, {7, 0.25L, "7.00"}};
  for (const Case& c : cases) EXPECT_EQ(TickLabel(c.value, c.step), c.label) << c.label;
}

TEST(Axes, RoundAndExactRanges) {
  const Axis round = RoundAxis(-6.13L, 6.5L, 10, TickUnit::Angle, "L");
  EXPECT_EQ(round.Low, -8);
  EXPECT_EQ(round.High, 8);
  EXPECT_EQ(round.Step, 2);
  const Axis flat = RoundAxis(3, 3, 10, TickUnit::Number, "x");  // a constant gets a unit around it
  EXPECT_LT(flat.Low, 3);
  EXPECT_GT(flat.High, 3);
  const Axis exact = ExactAxis(0, 27.55L, 10, TickUnit::Number, "d");
  EXPECT_EQ(exact.Low, 0);
  EXPECT_EQ(exact.High, 27.55L);
  EXPECT_EQ(exact.Step, 5);
  Axis thinned{-5, 3, 5, ""};  // a step made larger than the range was rounded to
  WidenToTicks(thinned);
  EXPECT_EQ(thinned.Low, -5);
  EXPECT_EQ(thinned.High, 5);
}

TEST(Axes, ThinningKeepsTicksApartAndEqualScalesMatchPixelsPerUnit) {
  Axis axis = ExactAxis(0, 360, 100, TickUnit::Angle, "");
  ThinTicks(axis, 200, 40, TickUnit::Angle);  // at most 5 intervals over 200 pixels
  EXPECT_EQ(axis.Step, 90);

  Plot plot = LayOut(0, 0, 800, 700, RoundAxis(-5, 3, 8, TickUnit::Angle, ""),
                     RoundAxis(-24, 24, 8, TickUnit::Angle, ""));
  const std::int32_t middleX = plot.Left + plot.Right, middleY = plot.Top + plot.Bottom;
  EqualScales(plot);
  const Real perX = (plot.Right - plot.Left) / (plot.X.High - plot.X.Low);
  const Real perY = (plot.Bottom - plot.Top) / (plot.Y.High - plot.Y.Low);
  EXPECT_NEAR(double(perX), double(perY), 0.1);
  EXPECT_LE(std::abs(plot.Left + plot.Right - middleX), 1);  // narrowed about its centre
  EXPECT_LE(std::abs(plot.Top + plot.Bottom - middleY), 1);
  EXPECT_EQ(PixelX(plot, plot.X.Low), plot.Left);
  EXPECT_EQ(PixelY(plot, plot.Y.Low), plot.Bottom);
  EXPECT_EQ(PixelY(plot, plot.Y.High), plot.Top);
}

class ChartCanvas : public testing::Test {
 protected:
  void SetUp() override { bitmap_.SetSize(400, 300); }
  platform::Canvas& Canvas() { return bitmap_.GetCanvas(); }
  int Count(platform::Color color, int left = 0, int top = 0, int right = 400, int bottom = 300) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) n += Canvas().Pixel(x, y) == color;
    return n;
  }
  Plot plot_ = LayOut(0, 0, 400, 300, ExactAxis(0, 10, 10, TickUnit::Number, "t [d]"),
                      ExactAxis(-10, 10, 10, TickUnit::Angle, "L [Grad]"));
  platform::Bitmap bitmap_;
};

TEST_F(ChartCanvas, CurvesAndMarksLieWhereTheAxesPutThem) {
  DrawFrame(Canvas(), plot_, 0, 0, 400, 300, "Titel");
  EXPECT_EQ(Canvas().Pixel(plot_.Left, plot_.Top), platform::MakeColor(0, 0, 0));  // the frame
  EXPECT_EQ(Canvas().Pixel(plot_.Right, plot_.Bottom), platform::MakeColor(0, 0, 0));

  // A line from (0, -10) to (10, 10) and one with a jump larger than its wrap.
  DrawCurve(Canvas(), plot_, Curve{{0, 10}, {-10, 10}, kRed, "", 0});
  EXPECT_EQ(Canvas().Pixel(plot_.Left, plot_.Bottom), kRed);
  const int cx = PixelX(plot_, 5), cy = PixelY(plot_, 0);
  EXPECT_GT(Count(kRed, cx - 1, cy - 1, cx + 2, cy + 2), 0) << "through the middle";
  EXPECT_GT(Count(kRed, plot_.Right - 3, plot_.Top, plot_.Right + 1, plot_.Top + 2), 0);

  DrawCurve(Canvas(), plot_, Curve{{1, 2, 3, 4}, {-9, -8, 8, 9}, kBlue, "", 15});
  const int jumpLeft = PixelX(plot_, 2) + 1, jumpRight = PixelX(plot_, 3);
  EXPECT_GT(Count(kBlue, PixelX(plot_, 1), 0, jumpLeft, 300), 0);
  EXPECT_EQ(Count(kBlue, jumpLeft, 0, jumpRight, 300), 0) << "the jump is drawn";
  EXPECT_GT(Count(kBlue, jumpRight, 0, PixelX(plot_, 4) + 1, 300), 0);

  DrawMark(Canvas(), plot_, Mark{7, 4, kBlue, ""});
  const int mx = PixelX(plot_, 7), my = PixelY(plot_, 4);
  EXPECT_EQ(Count(kBlue, mx - 3, my - 3, mx + 4, my + 4), 49);  // a filled dot about the point
  EXPECT_EQ(Count(kBlue, mx - 6, my - 6, mx + 7, my + 7),
            Count(kBlue, mx - 5, my - 5, mx + 6, my + 6));

  DrawVerticalMarker(Canvas(), plot_, 2.5L, kRed);
  const int vx = PixelX(plot_, 2.5L);
  EXPECT_EQ(Count(kRed, vx, plot_.Top + 1, vx + 1, plot_.Bottom), plot_.Bottom - plot_.Top - 1);
}

TEST_F(ChartCanvas, LegendListsLabelledCurvesAndTheStateIsPutBack) {
  platform::Canvas& c = Canvas();
  c.SetPenColor(kBlue);
  c.SetBrushColor(kRed);
  c.SetBrushStyle(platform::BrushStyle::Clear);
  c.SetFontName("Courier");
  c.SetFontSize(10);
  {
    const ScopedCanvasState saved(c);
    DrawFrame(c, plot_, 0, 0, 400, 300, "Titel");
    DrawLegend(c, plot_, 400, {Curve{{}, {}, kRed, "rot", 0}, Curve{{}, {}, kBlue, "", 0}},
               "Notiz");
  }
  const int legendTop = plot_.Bottom + 40;
  EXPECT_GT(Count(kRed, 0, legendTop, 400, 300), 2 * 20) << "the sample line of the red curve";
  EXPECT_EQ(Count(kBlue, 0, legendTop, 400, 300), 0) << "an unlabelled curve is listed";
  EXPECT_EQ(c.PenColor(), kBlue);
  EXPECT_EQ(c.BrushColor(), kRed);
  EXPECT_EQ(c.GetBrushStyle(), platform::BrushStyle::Clear);
  EXPECT_EQ(c.FontName(), "Courier");
  EXPECT_EQ(c.FontSize(), 10);
}

}  // namespace
}  // namespace chart
