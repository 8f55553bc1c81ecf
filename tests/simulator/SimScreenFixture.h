// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture for the simulator's drawing tests: the display window on the
// offscreen platform (1280 x 1024), the graphics library at a fresh program
// start, and a run initialised as the start-up does it.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "../graphics/GraphicsFixture.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "simulator/Disc.h"
#include "simulator/Simulation.h"

namespace simtest {

using platform::Color;

// The screen's pixels in a rectangle, row by row.
inline std::vector<Color> Grab(int left, int top, int width, int height) {
  std::vector<Color> pixels;
  for (int y = top; y < top + height; ++y)
    for (int x = left; x < left + width; ++x) pixels.push_back(graf::Kern.DrawCanvas->Pixel(x, y));
  return pixels;
}

// The text at (x, y) (left, bottom) is exactly `text` in White on the black
// text background, on the screen: drawing it again changes no pixel of its
// cell, and the next character cell holds no White.
inline void ExpectTextAt(int x, int y, const std::string& text) {
  SCOPED_TRACE("text \"" + text + "\"");
  platform::Canvas& screen = *graf::Kern.DrawCanvas;
  const Color white = graf::Fenster.ColorTable[graf::Kern.White];
  const int width = screen.TextWidth(text), height = screen.TextHeight(text);
  const int cw = graf::Kern.CharWidth;
  ASSERT_LE(x + width + cw, graf::ScreenMaxX() + 1) << "runs off the screen";
  const std::vector<Color> before = Grab(x, y - height, width + cw, height);
  int whites = 0;
  for (const Color c : before) whites += c == white;
  EXPECT_GT(whites, 0) << "no White glyph pixels";
  graf::DrawText(x, y, text, graf::Kern.White);
  EXPECT_EQ(Grab(x, y - height, width + cw, height), before) << "the drawn text differs";
  for (int row = y - height; row < y; ++row)
    for (int col = x + width; col < x + width + cw; ++col)
      ASSERT_NE(screen.Pixel(col, row), white) << "text continues at " << col << "," << row;
}

class SimScreenTest : public graftest::GraphicsTest {
 protected:
  // A run as the start-up leaves it: fresh bitmap and loop store, angles in degrees.
  void StartRun(bool moonMode, Real e, Real tiltDegrees, Real poleDegrees) {
    sim::Sim = sim::SimState{};
    sim::SetDiscFrame(0, 0, 0);
    sim::Sim.MoonMode = moonMode;
    sim::Sim.Eccentricity = e;
    sim::Sim.AxisTilt = tiltDegrees;
    sim::Sim.PoleAwayAnomaly = poleDegrees;
    sim::Sim.AreaBitmap = std::make_unique<platform::Bitmap>();
    sim::Sim.LoopPoints.assign(1000, mathe::TVector{});
    sim::InitSimulation();
  }

  static Color C(std::int32_t index) { return graf::Fenster.ColorTable[index]; }
  bool Is(int x, int y, std::int32_t index) { return Px(x, y) == C(index); }

  void FillScreen(std::int32_t index) {
    graf::SetFill(255, index, index);
    graf::FillBar(0, 0, sim::Sim.MaxX + 1, sim::Sim.MaxY + 1);
  }
  void FillBlack() { FillScreen(graf::Kern.Black); }

  // Pixels of the given colour within distance radius of (cx, cy).
  int CountInCircle(int cx, int cy, int radius, std::int32_t index) {
    int n = 0;
    for (int y = cy - radius; y <= cy + radius; ++y)
      for (int x = cx - radius; x <= cx + radius; ++x)
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius && Is(x, y, index)) ++n;
    return n;
  }
};

}  // namespace simtest
