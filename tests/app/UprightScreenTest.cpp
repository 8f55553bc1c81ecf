// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation on an upright window: the key lines wrapped, the two
// views, the read-outs and the live disc one below the other, each drawn
// whole on the screen and clear of the others, over a whole orbit.
#include <gtest/gtest.h>

#include <QTest>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"
#include "livedisc/LiveDisc.h"
#include "platform/TextScale.h"
#include "platform/Translate.h"
#include "simulator/Control.h"
#include "simulator/Disc.h"
#include "simulator/SimScreenFixture.h"
#include "simulator/Simulation.h"
#include "simulator/Views.h"
#include "simulator/internal/Readouts.h"
#include "uprightscreen/StackedScreen.h"
#include "view/KeyLines.h"

namespace {

using graf::Kern;
using sim::Sim;

struct Screen {
  const char* size;
  const char* zoom;
  bool roomy;  // the live disc at least an eighth of the width in radius
};

class UprightScreenTest : public simtest::ProgramFixture,
                          public testing::WithParamInterface<Screen> {
 protected:
  UprightScreenTest() : ProgramFixture("libration-upright-screen-") {}
  void SetUp() override {
    ProgramFixture::SetUp();
    std::ofstream("libration.txt", std::ios::binary) << "Libration\n";
    std::ofstream("mond.txt", std::ios::binary) << "m\n0.0549\n6.8\n256.3\nj\n";
  }
  void TearDown() override {
    platform::SetTextScale(1);
    ProgramFixture::TearDown();
  }

  // The text at (x, y) (left, bottom) lies on the screen and is drawn there:
  // drawing it again changes no pixel of its box.
  static void ExpectDrawnAt(int x, int y, const std::string& text) {
    SCOPED_TRACE("text \"" + text + "\"");
    const int width = Kern.DrawCanvas->TextWidth(text), height = Kern.DrawCanvas->TextHeight(text);
    ASSERT_GE(x, 0);
    ASSERT_GE(y - height, 0);
    ASSERT_LE(x + width, graf::ScreenMaxX() + 1) << "runs off the right";
    ASSERT_LE(y, graf::ScreenMaxY() + 1);
    const auto before = simtest::Grab(x, y - height, width, height);
    graf::DrawText(x, y, text, Kern.White);
    EXPECT_EQ(simtest::Grab(x, y - height, width, height), before);
  }
};

TEST_P(UprightScreenTest, PartsStackedOnTheScreen) {
  const Screen screen = GetParam();
  ASSERT_TRUE(StartProgram({std::string("--window=") + screen.size,
                            std::string("--zoom=") + screen.zoom, "--disc", "mond.txt"},
                           ModelStarted));
  for (int i = 0; i < 3; ++i) Key(Qt::Key_X, 'x');
  Settle();
  ASSERT_TRUE(WaitTicks(2));
  ASSERT_NE(upright::Stacked(), nullptr);
  const int maxX = graf::ScreenMaxX(), maxY = graf::ScreenMaxY(), ch = Kern.CharHeight;

  // The key lines, wrapped inside the width.
  const std::string second = platform::TrScreen("Views", sim::HelpLine2);
  const std::vector<std::string> keyLines =
      view::WrappedKeyLines(platform::TrScreen("Views", sim::HelpLine1),
                            second.substr(second.find_first_not_of(' ')), maxX + 1);
  EXPECT_GE(keyLines.size(), 3u);
  for (std::size_t i = 0; i < keyLines.size(); ++i) ExpectDrawnAt(0, int(i + 1) * ch, keyLines[i]);
  const int keyLinesBottom = int(keyLines.size()) * ch;

  // The read-outs, each whole, in rows of their own below the lower separator.
  const sim::DiscReadouts r = sim::ComputeDiscReadouts();
  const struct {
    const char* label;
    std::string value;
  } readouts[upright::ReadoutCount] = {
      {sim::MeanAnomalyLabel, Sim.MeanAnomalyText},
      {sim::TrueAnomalyLabel, Sim.TrueAnomalyText},
      {sim::PositionAngleLabel, sim::FormatAngle(r.PositionAngle)},
      {sim::CentreLongitudeLabel, sim::FormatAngle(r.CentreLongitude)},
      {sim::CentreLatitudeLabel, sim::FormatAngle(r.CentreLatitude)},
      {sim::TotalLibrationLabel, sim::FormatAngle(r.TotalLibration)}};
  int rowBottom = upright::Stacked()->LowerSeparatorY;
  for (int i = 0; i < upright::ReadoutCount; ++i) {
    const upright::ReadoutPlace& p = upright::Stacked()->Readouts[i];
    const std::string label = platform::TrScreen("Readout", readouts[i].label).substr(p.Trim);
    EXPECT_GE(p.Y - ch, rowBottom) << "below the row before";
    if (p.Break > 0) {
      ExpectDrawnAt(p.X, p.Y, label.substr(0, p.Break));
      ExpectDrawnAt(p.X, p.TailY, label.substr(p.Break + 1));
    } else {
      ExpectDrawnAt(p.X, p.Y, label);
    }
    if (p.ValueY == p.Y)
      EXPECT_LE(p.X + Kern.DrawCanvas->TextWidth(label), p.ValueX) << "the label before its value";
    else if (p.Break > 0 && p.ValueY == p.TailY)
      EXPECT_LE(p.X + Kern.DrawCanvas->TextWidth(label.substr(p.Break + 1)), p.ValueX);
    else
      EXPECT_GE(p.ValueY - ch, p.Y) << "the value in the row below";
    ExpectDrawnAt(p.ValueX, p.ValueY, readouts[i].value + "\xB0");
    rowBottom = p.ValueY;
  }

  // The live disc below them, on the screen.
  const sim::DiscPanel panel = sim::LiveDiscPanel();
  if (screen.roomy) {
    ASSERT_GE(panel.Radius, (maxX + 1) / 8);
  }
  if (panel.Radius > 0) {
    EXPECT_GT(panel.CentreY - panel.Radius - 1, rowBottom);
    EXPECT_GE(panel.CentreX - panel.Radius - 1, 0);
    EXPECT_LE(panel.CentreX + panel.Radius + 1, maxX);
    EXPECT_LE(panel.CentreY + panel.Radius + 1, maxY);
    const platform::Color black = Colour(Kern.Black);
    EXPECT_NE(Px(panel.CentreX + panel.Radius / 3, panel.CentreY), black) << "the disc drawn";
    EXPECT_EQ(Px(panel.CentreX + panel.Radius + 2, panel.CentreY), black);
    EXPECT_EQ(Px(panel.CentreX, panel.CentreY + panel.Radius + 2), black);
  }

  // Over a whole orbit the body with its sticks stays on the screen, below
  // the key lines and above the first separator; in the edge view between
  // the separators.
  const int reach = 2 * Sim.BodyRadius + 1;
  for (int i = 0; i < int(sim::SubStepsPerOrbit); ++i) {
    sim::AdvanceSubStep(Sim);  // the orbit's step: the body in world units
    const int x = graf::WorldToScreenX(Sim.BodyX), y = graf::WorldToScreenY(Sim.BodyY);
    ASSERT_TRUE(x - reach >= 0 && x + reach <= maxX && y - reach > keyLinesBottom &&
                y + reach < Sim.NorthViewBottom + 20)
        << "the body at " << x << "," << y << ", sub-step " << i;
  }
  EXPECT_GT(Sim.EdgeViewY - Sim.CentralRadius, Sim.NorthViewBottom + 20);
  EXPECT_LT(Sim.EdgeViewY + Sim.CentralRadius, upright::Stacked()->LowerSeparatorY);
  // The edge view's label beside or above the central body there, not under it.
  const int labelRight =
      Kern.DrawCanvas->TextWidth(platform::TrScreen("Views", sim::EdgeViewLabel));
  const int labelBottom = Sim.NorthViewBottom + 25 + ch;
  EXPECT_TRUE(labelRight < Sim.CentralScreenX - Sim.CentralRadius ||
              labelBottom < Sim.EdgeViewY - Sim.CentralRadius)
      << "label to " << labelRight << "," << labelBottom << ", central body at "
      << Sim.CentralScreenX << "," << Sim.EdgeViewY;
}

// The disc view ("z") stands in the live disc's place, whole on the screen
// below the read-outs, wherever the body is; its prompt wraps as the key
// lines do.
TEST_F(UprightScreenTest, DiscViewInTheLiveDiscsPlace) {
  ASSERT_TRUE(StartProgram({"--window=1080x1920", "--zoom=2", "mond.txt"}, ModelStarted));
  for (int i = 0; i < 2; ++i) Key(Qt::Key_X, 'x');
  Key(Qt::Key_Z, 'z');
  ASSERT_TRUE(QTest::qWaitFor([] { return sim::Control.DiscShown; }, 5000));
  Settle();
  ASSERT_TRUE(WaitTicks(1));
  const int r = Sim.DiscScale / 3 + 1;  // its red circle
  const upright::ReadoutPlace& last = upright::Stacked()->Readouts[upright::ReadoutCount - 1];
  EXPECT_GT(Sim.DiscY - r, last.ValueY);
  EXPECT_GE(Sim.DiscX - r, 0);
  EXPECT_LE(Sim.DiscX + r, graf::ScreenMaxX());
  EXPECT_LE(Sim.DiscY + r, graf::ScreenMaxY());
  EXPECT_GE(r, (graf::ScreenMaxX() + 1) / 8);
  const platform::Color black = Colour(Kern.Black);
  EXPECT_NE(Px(Sim.DiscX + r / 3, Sim.DiscY), black) << "the disc drawn";
  EXPECT_EQ(Px(Sim.DiscX + r + 2, Sim.DiscY), black);
  const std::vector<std::string> prompt = view::WrappedKeyLines(
      platform::TrScreen("Disc", sim::DiscPrompt), "", graf::ScreenMaxX() + 1);
  ASSERT_GE(prompt.size(), 2u);
  for (std::size_t i = 0; i < prompt.size(); ++i)
    ExpectDrawnAt(0, int(i + 1) * Kern.CharHeight, prompt[i]);
}

// A window on its side, a tablet's screen at its device pixels, a phone's
// at the page's touch zoom, and at text scales that leave too little room
// for the longest read-out beside its label, or for the label itself.
INSTANTIATE_TEST_SUITE_P(
    Windows, UprightScreenTest,
    testing::Values(Screen{"640x1000", "1", true}, Screen{"768x1024", "1", true},
                    Screen{"1536x1850", "2", true}, Screen{"1170x2000", "1.5", true},
                    Screen{"1080x1920", "2", true}, Screen{"1280x2200", "3", false}),
    [](const testing::TestParamInfo<Screen>& info) {
      std::string name = std::string(info.param.size) + "_zoom" + info.param.zoom;
      std::replace(name.begin(), name.end(), '.', '_');
      return name;
    });

}  // namespace
