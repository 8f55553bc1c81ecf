// SPDX-License-Identifier: GPL-3.0-or-later
// Where the live disc stands beside the orbit views.
#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <memory>
#include <string>

#include "graphics/PenWorld.h"
#include "livedisc/LiveDisc.h"
#include "platform/Translate.h"
#include "platform/Window.h"
#include "simulator/SimScreenFixture.h"
#include "simulator/Simulation.h"
#include "simulator/Views.h"
#include "view/KeyLines.h"

namespace {

using graf::Kern;
using sim::Sim;

class LiveDiscTest : public simtest::SimScreenTest {
 protected:
  void TearDown() override { Resize(1280, 1024); }

  // The display window's client area at the given size, as a resized window lays it out.
  static void Resize(int width, int height) {
    platform::DisplayWidget()->resize(width, height);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return platform::ClientWidth() == width && platform::ClientHeight() == height; },
        5000));
  }

  // A run of eccentricity e started in a window of the given size.
  static void StartIn(int width, int height, Real e) {
    Resize(width, height);
    Sim = sim::SimState{};
    Sim.Eccentricity = e;
    Sim.AxisTilt = 60;
    Sim.AreaBitmap = std::make_unique<platform::Bitmap>();
    Sim.LoopPoints.assign(sim::LoopCapacity, mathe::TVector{});
    sim::InitSimulation();
  }
};

// Over a whole orbit, the body with its axis sticks never reaches into the
// panel, and the panel stays below the help lines (however many rows they
// wrap into: 860 x 480 is a phone turned, at its text scale), above the first
// separator and on the screen, for every window size and eccentricity.
TEST_F(LiveDiscTest, LiveDiscPanelKeepsClearOfTheOrbitAtEverySize) {
  struct Size {
    int width, height, leastRadius;
  };
  for (const Size size : {Size{640, 480, 60}, Size{860, 480, 60}, Size{1280, 800, 150},
                          Size{1920, 1080, 250}, Size{3840, 2160, 500}}) {
    for (const Real e : {0.0L, 0.0549L, 0.5L, 0.9L}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                   " e=" + std::to_string(double(e)));
      ASSERT_NO_FATAL_FAILURE(StartIn(size.width, size.height, e));
      const int ch = Kern.CharHeight;
      const sim::DiscPanel p = sim::LiveDiscPanel();
      const int left = p.CentreX - p.Radius - 1, right = p.CentreX + p.Radius + 1;
      const int top = p.CentreY - p.Radius - 1, bottom = p.CentreY + p.Radius + 1;
      EXPECT_GE(p.Radius, size.leastRadius);
      const int keyRows =
          int(view::WrappedKeyLines(platform::TrScreen("Views", sim::HelpLine1),
                                    platform::TrScreen("Views", sim::HelpLine2), size.width)
                  .size());
      EXPECT_GT(top, keyRows * ch) << "the help lines, " << keyRows << " rows";
      EXPECT_LT(bottom, Sim.NorthViewBottom + 20) << "the first separator";
      EXPECT_LE(right, Sim.MaxX);
      const int reach = 2 * Sim.BodyRadius + 1;  // the sticks' ends, the disc's outline
      for (int i = 0; i < int(sim::SubStepsPerOrbit); ++i) {
        sim::AdvanceSubStep(Sim);  // the orbit's step: the body in world units
        const int x = graf::WorldToScreenX(Sim.BodyX), y = graf::WorldToScreenY(Sim.BodyY);
        const bool apart =
            x + reach < left || x - reach > right || y + reach < top || y - reach > bottom;
        ASSERT_TRUE(apart) << "the body at " << x << "," << y << ", sub-step " << i;
      }
      EXPECT_LT(Sim.CentralScreenX + Sim.CentralRadius, left);
    }
  }
  // A tall, narrow window has its panel below the orbit (UprightScreenTest).
}

}  // namespace
