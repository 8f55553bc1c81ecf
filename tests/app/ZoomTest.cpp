// SPDX-License-Identifier: GPL-3.0-or-later
// --zoom: the texts and their character grid scaled together. At --zoom 2 on
// a screen twice as large the read-outs stand on the same character cells as
// at --zoom 1, their glyphs twice as large and whole; --zoom 1 is the
// default and changes nothing.
#include <gtest/gtest.h>

#include <QTest>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "graphics/KernGraf.h"
#include "platform/TextScale.h"
#include "platform/Translate.h"
#include "simulator/SimScreenFixture.h"
#include "simulator/Simulation.h"
#include "simulator/Views.h"

namespace {

using graf::Kern;
using sim::Sim;

class ZoomTest : public simtest::ProgramFixture {
 protected:
  ZoomTest() : ProgramFixture("libration-zoom-") {}
  void SetUp() override {
    ProgramFixture::SetUp();
    std::ofstream("libration.txt", std::ios::binary) << "Libration\n";
    std::ofstream("mond.txt", std::ios::binary) << "m\n0.0549\n6.8\n256.3\nj\n";
  }
  void TearDown() override {
    platform::SetTextScale(1);
    ProgramFixture::TearDown();
  }

  struct Grid {
    int charWidth, charHeight, readoutX, readoutRowFromBottom, helpWidth;
  };
  // The model at that size and zoom, a few frames in; where its texts stand.
  Grid Run(const std::string& size, const std::string& zoom) {
    EXPECT_TRUE(StartProgram({"--window=" + size, "--zoom=" + zoom, "mond.txt"}, ModelStarted));
    for (int i = 0; i < 3; ++i) Key(Qt::Key_X, 'x');
    Settle();
    EXPECT_TRUE(WaitTicks(2));
    const int cw = Kern.CharWidth, ch = Kern.CharHeight;
    const int x = sim::ReadoutColumn * cw, y = Sim.MaxY - 4 * ch;
    simtest::ExpectTextAt(x, y, Sim.MeanAnomalyText + "\xB0");
    // The help lines at the top, whole and inside the screen.
    const std::string help = platform::TrScreen("Views", sim::HelpLine1);
    simtest::ExpectTextAt(0, ch, help);
    const int rightmost = Kern.DrawCanvas->TextWidth(help);
    return {cw, ch, x, (Sim.MaxY - y) / ch, rightmost};
  }
};

TEST_F(ZoomTest, TwiceTheZoomOnTwiceTheScreenKeepsTheCharacterCells) {
  const Grid one = Run("1920x1080", "1");
  const Grid two = Run("3840x2160", "2");
  EXPECT_NEAR(two.charWidth, 2 * one.charWidth, 1);
  EXPECT_NEAR(two.charHeight, 2 * one.charHeight, 2);
  EXPECT_EQ(two.readoutX / two.charWidth, one.readoutX / one.charWidth);
  EXPECT_EQ(two.readoutRowFromBottom, one.readoutRowFromBottom);
  EXPECT_NEAR(double(two.helpWidth) / two.charWidth, double(one.helpWidth) / one.charWidth, 2);
}

}  // namespace
