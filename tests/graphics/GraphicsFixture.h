// SPDX-License-Identifier: GPL-3.0-or-later
// Shared fixture for graphics tests: one display window for the whole test
// binary (offscreen), and the library state reset to a fresh program start
// before every test: Courier 10, cleared white screen, all state at its
// start values.
#pragma once

#include <gtest/gtest.h>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"
#include "platform/Window.h"

namespace graftest {

inline const char* const TestExecutable = "/opt/demo/orbit";

inline void ResetGraphics() {
  graf::StartKernel(TestExecutable);
  graf::StartFenster(TestExecutable);
  graf::PenWorld = graf::PenWorldState{};
  if (!platform::DisplayWindowExists())
    graf::CreateGrundfenster();
  else
    graf::Grundfenster->OnCreate();
  graf::InitGraphics(false, false, "Courier", 10, 0);
}

class GraphicsTest : public testing::Test {
 protected:
  void SetUp() override { ResetGraphics(); }
  platform::Canvas& Screen() { return *graf::Kern.DrawCanvas; }
  platform::Color Px(int x, int y) { return Screen().Pixel(x, y); }
};

// The same with the colour palette in place and the screen cleared, for the
// tests that draw in colour indices.
class PaletteTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    graf::InitPalette();
    graf::ClearScreen();
  }
  platform::Color C(int index) { return graf::Fenster.ColorTable[index]; }
};

}  // namespace graftest
