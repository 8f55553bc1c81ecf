// SPDX-License-Identifier: GPL-3.0-or-later
// Pen position and world mapping: joined line-to segments, the mapping of
// a world window onto a viewport with halves to even, the off-screen value
// for huge results, and zero scales instead of divisions by zero.
#include <limits>

#include "GraphicsFixture.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"

namespace {

using graf::Fenster;
using graf::Kern;
using graf::PenWorld;

constexpr std::int32_t kOffScreen = 2147483647;

using PenWorldTest = graftest::PaletteTest;

TEST_F(PenWorldTest, DrawLineToJoinsSegmentsUntilMovePen) {
  graf::MovePen(100, 100);
  graf::DrawLineTo(120, 100, Kern.Red);
  graf::DrawLineTo(120, 120, Kern.Blue);
  EXPECT_EQ(PenWorld.PenX, 120);
  EXPECT_EQ(PenWorld.PenY, 120);
  graf::MovePen(200, 200);
  graf::DrawLineTo(210, 200, Kern.Green);
  struct Case {
    int x, y, color;
  } const cases[] = {
      {100, 100, Kern.Red},   {119, 100, Kern.Red},   {120, 100, Kern.Blue},
      {120, 119, Kern.Blue},  {120, 120, Kern.White},  // end pixel left out
      {160, 160, Kern.White},                          // MovePen drew nothing
      {200, 200, Kern.Green}, {209, 200, Kern.Green}, {210, 200, Kern.White},
  };
  for (const auto& c : cases) EXPECT_EQ(Px(c.x, c.y), C(c.color)) << c.x << "," << c.y;
  EXPECT_EQ(Screen().PenColor(), C(Kern.Green));
}

struct MapCase {
  Real world;
  std::int32_t pixel;
};

TEST(WorldMapping, MapsTheWorldWindowOntoTheViewport) {
  graf::PenWorld = {};
  graf::SetViewport(0, 100, 0, 50);
  graf::SetWorldWindow(0, 10, 0, 5);
  EXPECT_EQ(PenWorld.ScaleX, 10);
  EXPECT_EQ(PenWorld.ScaleY, 10);
  // Halves to even: 0.25 -> 2.5 -> 2, 0.75 -> 7.5 -> 8; outside the window, no clipping.
  const MapCase xs[] = {{0, 0},
                        {5, 50},
                        {10, 100},
                        {0.25L, 2},
                        {0.75L, 8},
                        {-0.1L, -1},
                        {10.1L, 101},
                        {-1e12L, kOffScreen},
                        {1e12L, kOffScreen}};
  for (const auto& c : xs) EXPECT_EQ(graf::WorldToScreenX(c.world), c.pixel) << double(c.world);
  const MapCase ys[] = {{5, 0},     {0, 50},     {2.5L, 25},          {4.75L, 2},
                        {4.25L, 8}, {-0.1L, 51}, {1e12L, kOffScreen}, {-1e12L, kOffScreen}};
  for (const auto& c : ys) EXPECT_EQ(graf::WorldToScreenY(c.world), c.pixel) << double(c.world);
}

TEST(WorldMapping, OffScreenLimitForEitherSign) {
  graf::PenWorld = {};
  graf::SetViewport(0, 1, 0, 1);
  graf::SetWorldWindow(0, 1, 0, 1);  // x maps to itself
  const MapCase cases[] = {
      {2147483646.5L, 2147483646},
      {2147483646.6L, 2147483647},
      {2147483647.0L, kOffScreen},
      {-2147483646.5L, -2147483646},
      {-2147483647.0L, kOffScreen},
      {-3e9L, kOffScreen},
      {std::numeric_limits<Real>::infinity(), kOffScreen},
      {std::numeric_limits<Real>::quiet_NaN(), kOffScreen},
  };
  for (const auto& c : cases) EXPECT_EQ(graf::WorldToScreenX(c.world), c.pixel) << double(c.world);
}

TEST(WorldMapping, ScalesComeOnlyFromSetWorldWindow) {
  graf::PenWorld = {};
  graf::SetWorldWindow(0, 10, 0, 5);  // before any viewport: scales 0
  EXPECT_EQ(PenWorld.ScaleX, 0);
  EXPECT_EQ(PenWorld.ScaleY, 0);
  EXPECT_EQ(graf::WorldToScreenX(7), 0);
  EXPECT_EQ(graf::WorldToScreenY(3), 0);

  graf::SetViewport(10, 110, 20, 70);  // moves the origin, keeps the scales
  EXPECT_EQ(graf::WorldToScreenX(7), 10);
  EXPECT_EQ(graf::WorldToScreenY(3), 20);
  graf::SetWorldWindow(0, 10, 0, 5);
  EXPECT_EQ(graf::WorldToScreenX(5), 60);
  EXPECT_EQ(graf::WorldToScreenY(0), 70);
  graf::SetViewport(0, 100, 0, 50);
  EXPECT_EQ(graf::WorldToScreenX(5), 50) << "old scale, new origin";
}

TEST(WorldMapping, EmptyWorldWindowGivesZeroScales) {
  graf::PenWorld = {};
  graf::SetViewport(10, 110, 20, 70);
  graf::SetWorldWindow(3, 3, 1, 1);
  EXPECT_EQ(PenWorld.ScaleX, 0);
  EXPECT_EQ(PenWorld.ScaleY, 0);
  EXPECT_EQ(graf::WorldToScreenX(5), 10);
  EXPECT_EQ(graf::WorldToScreenY(5), 20);
}

}  // namespace
