// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's view in-process on the offscreen platform: started through
// the program's entry with --moon, steered by real key events, its screen
// looked at pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "app/ViewKeys.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "moonview/MoonSteps.h"
#include "moonview/MoonView.h"
#include "options/Options.h"
#include "overlay/Overlay.h"
#include "platform/Window.h"
#include "simulator/Control.h"
#include "simulator/SimScreenFixture.h"
#include "simulator/Simulation.h"

namespace {

namespace fs = std::filesystem;
using graf::Fenster;
using graf::Kern;
using sim::MoonView;
using simtest::ExpectTextAt;

class MoonViewTest : public simtest::ProgramFixture {
 protected:
  MoonViewTest() : ProgramFixture("libration-moon-view-") {}

  // Up to the program's first screen.
  bool Start(const std::vector<std::string>& args) {
    return StartProgram(args, [] { return Fenster.Started; });
  }

  double HoursSince(ephem::Instant start) const {
    return ephem::DaysBetween(start, MoonView.At) * 24;
  }

  int CountIn(int left, int top, int right, int bottom, int index) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) n += Px(x, y) == Colour(index);
    return n;
  }

  // The bottom of read-out line `row`, as the view lays them out below the loop.
  int ReadoutY(int row) const {
    return MoonView.LoopTop + MoonView.LoopSize + (3 + row) * Kern.CharHeight;
  }

  // Where Mare Crisium lies on the disc now; false when behind the limb.
  bool CrisiumPixel(const sim::MoonDisc& disc, std::int32_t& x, std::int32_t& y) {
    const sim::MoonFeature& crisium = sim::MoonFeatures[0];
    EXPECT_STREQ(crisium.Name, "Mare Crisium");
    return sim::DiscPixel(
        sim::MoonDiscPicture(disc),
        sim::BodyPoint(crisium.Longitude * sim::Degree, crisium.Latitude * sim::Degree), x, y);
  }
  bool CrossAt(int x, int y) {
    return CountIn(x - 4, y, x + 4, y, Kern.LightCyan) +
               CountIn(x, y - 4, x, y + 4, Kern.LightCyan) >=
           14;
  }
};

// Meeus's example instant: l = -1.23, b = +4.20, P = 15.08, k = 0.6786, the
// bright limb at 285 degrees, so the west (right) side is lit.
TEST_F(MoonViewTest, ShowsTheDiscTheLoopAndTheReadouts) {
  ASSERT_TRUE(Start({"--moon", "1992-04-11T23:59:01"}));
  const int cx = MoonView.DiscX, cy = MoonView.DiscY, R = MoonView.DiscRadius;
  ASSERT_GT(R, 100);
  EXPECT_EQ(Px(cx + R * 6 / 10, cy + R / 10), Colour(Kern.Yellow)) << "the lit west";
  EXPECT_EQ(Px(cx - R * 9 / 10, cy), Colour(Kern.Brown)) << "the night side in the east";
  EXPECT_EQ(Px(cx, cy), Colour(Kern.LightGreen)) << "the disc centre";
  EXPECT_EQ(Px(cx + R + 3, cy), Colour(Kern.Black)) << "outside the disc";
  // The mean centre lies 4.4 degrees from the disc centre, mostly south.
  const int away = int(std::lround(R * std::sin(4.38 * sim::Degree)));
  EXPECT_GT(CountIn(cx - away, cy, cx + away, cy + away + 2, Kern.Black), 0);
  EXPECT_GT(CountIn(cx - R / 6, cy - R / 6, cx + R / 6, cy + R / 6, Kern.Blue), 40)
      << "the loop on the disc";
  const int left = MoonView.LoopLeft, top = MoonView.LoopTop, size = MoonView.LoopSize;
  EXPECT_GT(CountIn(left, top, left + size, top + size, Kern.LightBlue), size) << "the loop";
  EXPECT_GT(CountIn(left, top, left + size / 2, top + size / 2, Kern.LightGreen), 20)
      << "the current point, up left of the middle (L < 0, B > 0)";

  ExpectTextAt(left, ReadoutY(0), "Datum und Zeit (UTC) = 1992-04-11 23:59:01");
  ExpectTextAt(left, ReadoutY(2), "Scheibenmitte:     L =    -1.23\xB0");
  ExpectTextAt(left, ReadoutY(3), "                   B =     4.20\xB0");
  ExpectTextAt(left, ReadoutY(4), "Positionswinkel    P =    15.08\xB0");
  ExpectTextAt(left, ReadoutY(5), "Gesamtlibration      =     4.38\xB0");
  ExpectTextAt(left, ReadoutY(6), "Entfernung           =  368410 km");
  ExpectTextAt(left, ReadoutY(7), "beleuchteter Anteil  =    67.9 %");
  ExpectTextAt(left, ReadoutY(9), "Schrittweite         = 1 h, vorw\xE4rts, Einzelschritte");
}

// The options hold the instant they read, here Berlin's local time in two
// words, and the view starts there.
TEST_F(MoonViewTest, StartsAtTheInstantTheOptionsRead) {
  const char* saved = std::getenv("TZ");
  const std::string before = saved ? saved : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  const bool started = Start({"--moon", "22.12.2026", "19:00"});
  saved ? setenv("TZ", before.c_str(), 1) : unsetenv("TZ");
  tzset();
  ASSERT_TRUE(started);
  ASSERT_TRUE(sim::Options.MoonInstant);
  EXPECT_EQ(MoonView.At, *ephem::ParseInstant("2026-12-22T18:00"));
  EXPECT_EQ(*sim::Options.MoonInstant, MoonView.At);
}

// 2026-12-02: l = +6.9; 2026-12-18: l = -7.9. No real libration takes Mare
// Crisium (59 degrees east) behind the limb: a disc turned 45 degrees further does.
TEST_F(MoonViewTest, MareCrisiumNearsTheLimbAsLTurnsNegativeAndHidesBehindIt) {
  ASSERT_TRUE(Start({"--moon", "2026-12-02"}));
  const int cx = MoonView.DiscX, cy = MoonView.DiscY, R = MoonView.DiscRadius;
  std::int32_t x, y;
  ASSERT_GT(MoonView.Moon.Longitude, 6);
  ASSERT_TRUE(CrisiumPixel(MoonView.Disc, x, y));
  EXPECT_TRUE(CrossAt(x, y));
  const double nearer = std::hypot(x - cx, y - cy);

  sim::SetMoonInstant(*ephem::ParseInstant("2026-12-18"));
  sim::DrawMoonScreen();
  ASSERT_LT(MoonView.Moon.Longitude, -7);
  ASSERT_TRUE(CrisiumPixel(MoonView.Disc, x, y));
  EXPECT_TRUE(CrossAt(x, y));
  const double further = std::hypot(x - cx, y - cy);
  EXPECT_GT(further, nearer + R / 20.0);
  EXPECT_LT(further, R);

  sim::MoonDisc behind = MoonView.Disc;
  behind.L -= 45 * sim::Degree;
  sim::DrawMoonDisc(behind);
  EXPECT_FALSE(CrisiumPixel(behind, x, y));
  EXPECT_EQ(CountIn(x - 6, y - 6, x + 6, y + 6, Kern.LightCyan), 0);
  std::int32_t tx, ty;  // Tycho, 11 degrees west, stays in front
  ASSERT_TRUE(sim::DiscPixel(sim::MoonDiscPicture(behind),
                             sim::BodyPoint(sim::MoonFeatures[2].Longitude * sim::Degree,
                                            sim::MoonFeatures[2].Latitude * sim::Degree),
                             tx, ty));
  EXPECT_TRUE(CrossAt(tx, ty));
}

TEST_F(MoonViewTest, KeysStepTheInstantAsTheSimulationsKeysStepTheOrbit) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T18:00"}));
  const ephem::Instant start = MoonView.At;
  struct Case {
    Qt::Key key;
    char text;
    double hours;  // since the start, after the key
  };
  // Page Up and Page Down change the step (1 h, 3 h; 1 h, 10 min) and step nothing.
  const double tenMinutes = 1.0 / 6;
  const Case cases[] = {
      {Qt::Key_X, 'x', 1},      {Qt::Key_PageUp, 0, 1},
      {Qt::Key_X, 'x', 4},      {Qt::Key_PageDown, 0, 4},
      {Qt::Key_PageDown, 0, 4}, {Qt::Key_Minus, '-', 4 - tenMinutes},
      {Qt::Key_Minus, '-', 4},  {Qt::Key_Minus, '-', 4 - tenMinutes},
      {Qt::Key_Plus, '+', 4},   {Qt::Key_Up, 0, 4 + tenMinutes},
  };
  for (const Case& c : cases) {
    Key(c.key, c.text);
    Settle();
    EXPECT_NEAR(HoursSince(start), c.hours, 1e-6) << "after key " << int(c.key);
  }
  EXPECT_EQ(MoonView.FrameDelay, 64);
  EXPECT_NEAR(double(MoonView.StepHours), tenMinutes, 1e-12);

  Key(Qt::Key_P, 'p');  // pause: its step runs, then nothing until a key, which is discarded
  Settle();
  Key(Qt::Key_X, 'x');
  Settle();
  EXPECT_NEAR(HoursSince(start), 4 + 2 * tenMinutes, 1e-6);
  EXPECT_FALSE(MoonView.Paused);

  Key(Qt::Key_E, 'e');  // running: steps without keys
  EXPECT_TRUE(QTest::qWaitFor([&] { return HoursSince(start) > 5; }, 5000));
  ExpectTextAt(MoonView.LoopLeft, ReadoutY(9), "Schrittweite         = 10 min, vorw\xE4rts, Lauf");
}

TEST_F(MoonViewTest, ChartsOfTheMonthLieOverTheViewUntilTheNextKeyAndStepNothing) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T18:00"}));
  Settle();
  const ephem::Instant at = MoonView.At;
  OverlayRoundTrip(Qt::Key_F2, [](const QImage& before, const QImage& shown) {
    const int width = std::min(1600, MoonView.MaxX + 1 - 20),
              height = std::min(700, MoonView.MaxY + 1 - 20);
    const int left = (MoonView.MaxX + 1 - width) / 2, top = (MoonView.MaxY + 1 - height) / 2;
    EXPECT_EQ(shown.pixel(left, top), qRgb(255, 255, 255));
    EXPECT_EQ(shown.pixel(left - 1, top - 1), before.pixel(left - 1, top - 1));
    // The time axis runs half a month either side of the instant: the marker
    // of now stands in the middle of the time chart's plot area, and the
    // model's curves lie beside the real ones.
    const int plotLeft = left + 64, plotRight = left + width / 2 - 1 - 64;
    int marker = 0, model = 0;
    for (int y = top; y < top + height; ++y) {
      marker += shown.pixel((plotLeft + plotRight) / 2, y) == qRgb(0, 150, 0);
      for (int x = plotLeft; x < plotRight; ++x) model += shown.pixel(x, y) == qRgb(130, 185, 245);
    }
    EXPECT_GT(marker, height / 2);
    EXPECT_GT(model, 200);
  });
  // The next key took the charts away and did nothing else.
  EXPECT_EQ(MoonView.At, at);
  Key(Qt::Key_X, 'x');
  Settle();
  EXPECT_NEAR(HoursSince(at), 1, 1e-6);
}

// F1 lays the view's own keys over it, not the simulation's; the next key
// puts the picture back and steps nothing.
TEST_F(MoonViewTest, KeyTableLiesOverTheViewUntilTheNextKeyAndStepsNothing) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T18:00"}));
  Settle();
  const ephem::Instant at = MoonView.At;
  QImage table;
  OverlayRoundTrip(Qt::Key_F1, [&](const QImage& before, const QImage& shown) {
    const simtest::overlay::Changes c =
        simtest::overlay::Compare(before, shown, Colour(Kern.Black), Colour(Kern.White));
    ASSERT_GE(c.right, 0);
    EXPECT_TRUE(c.onlyBlackAndWhite);
    EXPECT_LE(std::abs(c.left + c.right - MoonView.MaxX), 2);  // in the middle
    EXPECT_LE(std::abs(c.top + c.bottom - MoonView.MaxY), 2);
    table = shown.copy();
  });
  // The next key took the table away and did nothing else.
  EXPECT_EQ(MoonView.At, at);
  sim::DrawSimulationKeyTable();
  EXPECT_FALSE(*Kern.DrawCanvas->Image() == table) << "the simulation's table";
  Key(Qt::Key_X, 'x');
  Settle();
  EXPECT_NEAR(HoursSince(at), 1, 1e-6);
}

// With a map the disc is the Moon's face, its night side a quarter as
// bright; keys that only steer leave it as it is, a step paints it anew.
TEST_F(MoonViewTest, MapShowsThePhaseAndIsPaintedOnlyWhenTheInstantMoves) {
  QImage map(64, 32, QImage::Format_RGB32);
  map.fill(QColor(200, 160, 80));
  ASSERT_TRUE(map.save("karte.png"));
  ASSERT_TRUE(Start({"--moon", "1992-04-11T23:59:01", "--moon-map", "karte.png"}));
  const int cx = MoonView.DiscX, cy = MoonView.DiscY, R = MoonView.DiscRadius;
  EXPECT_EQ(Px(cx + R * 6 / 10, cy + R / 10), platform::MakeColor(200, 160, 80)) << "lit west";
  EXPECT_EQ(Px(cx - R * 9 / 10, cy), platform::MakeColor(50, 40, 20)) << "night east";
  EXPECT_EQ(Px(cx + R + 3, cy), Colour(Kern.Black)) << "outside the disc";

  MoonView.FrameDelay = 1 << 29;  // running, the next step far away
  Key(Qt::Key_E, 'e');
  Settle();
  const ephem::Instant at = MoonView.At;
  const int mx = cx + R / 3, my = cy + R / 10;  // a marker on the lit disc
  const platform::Color beneath = Px(mx, my);
  Kern.DrawCanvas->SetPixel(mx, my, platform::MakeColor(1, 2, 3));
  Key(Qt::Key_PageUp);
  Settle();
  EXPECT_TRUE(MoonView.At == at);
  EXPECT_EQ(Px(mx, my), platform::MakeColor(1, 2, 3)) << "the disc was painted again";
  ExpectTextAt(MoonView.LoopLeft, ReadoutY(9), "Schrittweite         = 3 h, vorw\xE4rts, Lauf");
  Kern.DrawCanvas->SetPixel(mx, my, beneath);
  const QImage steered = Kern.DrawCanvas->Image()->copy();
  sim::DrawMoonScreen();
  EXPECT_TRUE(*Kern.DrawCanvas->Image() == steered) << "differs from the whole screen drawn anew";

  Key(Qt::Key_E, 'e');  // stepping again: the key steers only
  Settle();
  Kern.DrawCanvas->SetPixel(mx, my, platform::MakeColor(1, 2, 3));
  Key(Qt::Key_X, 'x');  // a step
  Settle();
  EXPECT_NEAR(HoursSince(at), 3, 1e-6);
  EXPECT_NE(Px(mx, my), platform::MakeColor(1, 2, 3)) << "a new instant, a new disc";
}

TEST_F(MoonViewTest, SnapshotSavesTheScreenShown) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T18:00"}));
  const QImage shown = Kern.DrawCanvas->Image()->convertToFormat(QImage::Format_RGB32);
  Key(Qt::Key_S, 's');
  ASSERT_TRUE(QTest::qWaitFor([] { return fs::exists("libration1.bmp"); }, 5000));
  const QImage saved("libration1.bmp");
  ASSERT_FALSE(saved.isNull());
  EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == shown);
}

// The longest read-out line and the loop fit beside the disc, also after
// the window has shrunk.
TEST_F(MoonViewTest, LayoutFitsTheWindowAndFollowsItsSize) {
  ASSERT_TRUE(Start({"--window=1600x900", "--moon", "2026-12-22"}));
  MoonView.StepHours = sim::MaxStepHours;  // "1 anom. Monat": the longest step line
  MoonView.Direction = -1;
  sim::DrawMoonScreen();
  for (const QSize size : {QSize(1600, 900), QSize(800, 600)}) {
    SCOPED_TRACE(size.width());
    platform::DisplayWidget()->resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return MoonView.MaxX + 1 == size.width(); }, 5000));
    ASSERT_TRUE(WaitTicks(1));
    const sim::MoonViewState& v = MoonView;
    EXPECT_LE(v.DiscX + v.DiscRadius, v.LoopLeft);
    EXPECT_GE(v.DiscY - v.DiscRadius, 2 * Kern.CharHeight);
    EXPECT_LE(v.DiscY + v.DiscRadius, MoonView.MaxY);
    EXPECT_LE(v.LoopLeft + v.LoopSize, MoonView.MaxX);
    EXPECT_LE(ReadoutY(9), MoonView.MaxY);
    EXPECT_EQ(Px(v.DiscX, v.DiscY), Colour(Kern.LightGreen)) << "drawn anew";
    ExpectTextAt(v.LoopLeft, ReadoutY(9),
                 "Schrittweite         = 1 anom. Monat, r\xFC"
                 "ckw\xE4rts, Einzelschritte");
  }
}

TEST_F(MoonViewTest, EscAndCtrlCEndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // Qt runs threads of its own
  for (const Qt::KeyboardModifier modifier : {Qt::NoModifier, Qt::ControlModifier}) {
    EXPECT_EXIT(
        {
          Start({"--moon", "2026-12-22"});
          if (modifier == Qt::NoModifier)
            Key(Qt::Key_Escape, 27);
          else
            QTest::keyClick(platform::DisplayWidget()->windowHandle(), Qt::Key_C, modifier);
          RunUntilTheProgramEnds();
          std::exit(4);
        },
        testing::ExitedWithCode(0), "");
  }
}

}  // namespace
