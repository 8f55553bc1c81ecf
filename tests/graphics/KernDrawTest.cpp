// SPDX-License-Identifier: GPL-3.0-or-later
// Kernel lines and fills: the bar's outline outside the fill, the border
// rule by colour index, brightness scaling, polygons outlined in the pen
// colour, and which canvas attributes last.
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

using KernDrawTest = graftest::PaletteTest;

struct PixelCase {
  int x, y;
  int color;  // colour index expected there
};

TEST_F(KernDrawTest, FillBarOutlineLiesOnRightAndBottomCoordinates) {
  graf::SetFill(255, Kern.Red, Kern.Blue);
  graf::FillBar(0, 0, 10, 5);
  const int red = Kern.Red, blue = Kern.Blue, white = Kern.White;
  const PixelCase cases[] = {
      {5, 2, red},    {1, 1, red},   {9, 4, red},                    // inside
      {0, 0, blue},   {9, 0, blue},  {10, 0, blue},  {10, 4, blue},  // top, right
      {10, 5, blue},  {1, 5, blue},  {0, 5, blue},   {0, 2, blue},   // bottom, left
      {11, 2, white}, {5, 6, white}, {11, 5, white}, {10, 6, white}};
  for (const auto& c : cases) EXPECT_EQ(Px(c.x, c.y), C(c.color)) << c.x << "," << c.y;
  EXPECT_EQ(Screen().PenColor(), C(Kern.Blue)) << "the outline's colour stays on the pen";
}

TEST_F(KernDrawTest, FillBarWithoutBorderFillsOnlyTheRectangle) {
  Screen().SetPenColor(MakeColor(1, 2, 3));
  graf::SetFill(255, Kern.Red, Kern.Red);
  graf::FillBar(20, 20, 10, 5);
  EXPECT_EQ(Px(20, 20), C(Kern.Red));
  EXPECT_EQ(Px(29, 24), C(Kern.Red));
  EXPECT_EQ(Px(30, 22), C(Kern.White));
  EXPECT_EQ(Px(25, 25), C(Kern.White));
  EXPECT_EQ(Screen().PenColor(), MakeColor(1, 2, 3));
}

TEST_F(KernDrawTest, FillBarRestoresBrushAndPenStyle) {
  graf::SetFill(255, Kern.Green, Kern.Blue);
  Screen().SetBrushColor(MakeColor(9, 8, 7));
  graf::FillBar(40, 40, 6, 6);
  EXPECT_EQ(Px(42, 42), C(Kern.Green)) << "fills with FillColor, not the current brush";
  EXPECT_EQ(Screen().BrushColor(), MakeColor(9, 8, 7));
  EXPECT_EQ(Screen().GetPenStyle(), platform::PenStyle::Solid);
}

TEST_F(KernDrawTest, BorderRuleComparesIndicesNotColours) {
  // After InitPalette, 4 and 20 hold the same colour.
  ASSERT_EQ(C(4), C(20));
  struct Case {
    int fill, border;
    platform::PenStyle style;
  } const cases[] = {{4, 4, platform::PenStyle::Clear},
                     {4, 20, platform::PenStyle::Solid},
                     {4, 1, platform::PenStyle::Solid}};
  for (const auto& c : cases) {
    graf::SetFill(255, c.fill, c.border);
    EXPECT_EQ(Kern.BorderStyle, c.style) << c.fill << "/" << c.border;
    EXPECT_EQ(Kern.BorderColor, c.border);
  }
}

TEST_F(KernDrawTest, BrightnessScalesAllChannelsInProportion) {
  Fenster.ColorTable[40] = MakeColor(196, 160, 255);
  struct Case {
    int brightness;
    Color fill;
  } const cases[] = {
      {255, MakeColor(196, 160, 255)}, {222, MakeColor(196, 160, 255)},  // 222 x 1.15 rounds to 255
      {221, MakeColor(195, 159, 254)},                                   // level 254
      {100, MakeColor(88, 72, 115)},  // level 115: 196 -> 88.39, 160 -> 72.16
      {0, MakeColor(0, 0, 0)},
  };
  for (const auto& c : cases) {
    graf::SetFill(c.brightness, 40, Kern.Black);
    EXPECT_EQ(Kern.FillColor, c.fill) << "brightness " << c.brightness;
    EXPECT_EQ(Screen().BrushColor(), c.fill) << "brightness " << c.brightness;
  }
}

TEST_F(KernDrawTest, DrawLineLeavesOutItsEndAndKeepsThePenColour) {
  graf::DrawLine(100, 100, 110, 100, Kern.Red);
  EXPECT_EQ(Px(100, 100), C(Kern.Red));
  EXPECT_EQ(Px(109, 100), C(Kern.Red));
  EXPECT_EQ(Px(110, 100), C(Kern.White));
  EXPECT_EQ(Screen().PenColor(), C(Kern.Red));
}

TEST_F(KernDrawTest, FillPolygonOutlinesInThePenColourNotBorderColor) {
  const std::vector<platform::Point> square = {{200, 200}, {220, 200}, {220, 220}, {200, 220}};
  struct Case {
    int border;  // equal to the fill index: no outline
    Color left, right;
  };
  const Case cases[] = {{Kern.Blue, C(Kern.Green), C(Kern.Green)},
                        {Kern.Red, C(Kern.Red), C(Kern.White)}};
  for (const auto& c : cases) {
    graf::ClearScreen();
    graf::SetPenColor(Kern.Green);
    graf::SetFill(255, Kern.Red, c.border);
    Screen().SetBrushColor(MakeColor(9, 8, 7));
    graf::FillPolygon(int(square.size()), square.data());
    EXPECT_EQ(Px(210, 210), C(Kern.Red)) << "border " << c.border;
    EXPECT_EQ(Px(200, 210), c.left) << "border " << c.border;
    EXPECT_EQ(Px(220, 210), c.right) << "border " << c.border;
    EXPECT_EQ(Screen().BrushColor(), MakeColor(9, 8, 7));
    EXPECT_EQ(Screen().GetPenStyle(), platform::PenStyle::Solid);
    EXPECT_EQ(Screen().PenColor(), C(Kern.Green));
  }
}

}  // namespace
