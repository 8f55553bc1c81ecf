// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's view from a place, in-process on the offscreen platform:
// the read-outs for the place in local time, the picture turned zenith up
// by the parallactic angle, the horizon of a low Moon, and the question for
// the place.
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <cmath>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "graphics/DialogDriver.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "moonview/MoonView.h"
#include "options/Options.h"
#include "simulator/SimScreenFixture.h"
#include "simulator/Simulation.h"

namespace {

using graf::Fenster;
using graf::Kern;
using sim::MoonView;
using simtest::ExpectTextAt;

class MoonViewPlaceTest : public simtest::ProgramFixture {
 protected:
  MoonViewPlaceTest() : ProgramFixture("libration-moon-view-place-") {}
  void SetUp() override {
    ProgramFixture::SetUp();
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    unsetenv("TZ");
    tzset();
  }

  bool Start(const std::vector<std::string>& args) {
    return StartProgram(args, [] { return Fenster.Started; });
  }
  int ReadoutY(int row) const {
    return MoonView.LoopTop + MoonView.LoopSize + (3 + row) * Kern.CharHeight;
  }
  int CountIn(int left, int top, int right, int bottom, int index) {
    int n = 0;
    for (int y = top; y <= bottom; ++y)
      for (int x = left; x <= right; ++x) n += Px(x, y) == Colour(index);
    return n;
  }
  // Where feature n of the list lies on the disc as last drawn.
  bool FeaturePixel(int n, std::int32_t& x, std::int32_t& y) {
    const sim::MoonFeature& f = sim::MoonFeatures[n];
    return sim::DiscPixel(sim::MoonDiscPicture(MoonView.Disc),
                          sim::BodyPoint(f.Longitude * sim::Degree, f.Latitude * sim::Degree), x,
                          y);
  }
  bool CrossAt(int x, int y) {
    return CountIn(x - 4, y, x + 4, y, Kern.LightCyan) +
               CountIn(x, y - 4, x, y + 4, Kern.LightCyan) >=
           14;
  }
};

// Berlin on 2026-12-22 at 20:00 UTC: 57 degrees high in the south-east,
// risen at 13:46 MEZ.
TEST_F(MoonViewPlaceTest, ReadoutsForThePlaceInLocalTime) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T20:00", "--place", "52.52,13.40"}));
  const int left = MoonView.LoopLeft;
  ExpectTextAt(left, ReadoutY(0), "Datum und Zeit (UTC) = 2026-12-22 20:00:00");
  ExpectTextAt(left, ReadoutY(1), "Ortszeit             = 2026-12-22 21:00:00 MEZ (UTC+1)");
  ExpectTextAt(left, ReadoutY(11), "Beobachtungsort      = 52.52\xB0 N, 13.40\xB0 O");
  ExpectTextAt(left, ReadoutY(12),
               "H\xF6he \xFC"
               "ber Horizont h =    57.22\xB0");
  ExpectTextAt(left, ReadoutY(13), "Azimut               =   131.53\xB0 (SO)");
  ExpectTextAt(left, ReadoutY(15), "Aufgang              = 13:46 MEZ (UTC+1) = 12:46 UTC");
  ExpectTextAt(left, ReadoutY(16), "Kulmination          = 22:52 MEZ (UTC+1) = 21:52 UTC");
  ExpectTextAt(left, ReadoutY(17), "Untergang            = 06:45 MEZ (UTC+1) = 05:45 UTC");
  // The disc is the one from Berlin: the diurnal libration moved its centre.
  EXPECT_NEAR(MoonView.Moon.Longitude, -2.83, 0.01);
  EXPECT_NEAR(MoonView.Moon.Latitude, -5.65, 0.01);
  EXPECT_LE(MoonView.Disc.Loop.size(), sim::MonthSamples + 0u);
}

// At 78.2 N the Moon of 2026-12-22 stays up all day, that of 2027-01-05 down.
TEST_F(MoonViewPlaceTest, ADayWithoutRiseAndSetSaysWhereTheMoonStays) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T20:00", "--place", "78.2,15.6"}));
  const int left = MoonView.LoopLeft;
  ExpectTextAt(left, ReadoutY(15),
               "Aufgang              = keiner: bleibt \xFC"
               "ber dem Horizont");
  ExpectTextAt(left, ReadoutY(16), "Kulmination          = 22:42 MEZ (UTC+1) = 21:42 UTC");
  ExpectTextAt(left, ReadoutY(17),
               "Untergang            = keiner: bleibt \xFC"
               "ber dem Horizont");
  sim::SetMoonInstant(*ephem::ParseInstant("2027-01-05T12:00"));
  sim::DrawMoonScreen();
  ExpectTextAt(left, ReadoutY(15), "Aufgang              = keiner: bleibt unter dem Horizont");
}

// At the pole the parallactic angle is rounding noise about zero: it reads
// 0.00 without a sign, as does an altitude that rounds to zero from below.
TEST_F(MoonViewPlaceTest, ADegreeThatRoundsToZeroHasNoSign) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T20:00", "--place", "90,0"}));
  ASSERT_LT(std::fabs(MoonView.Sky.ParallacticAngle), 0.005);
  ExpectTextAt(MoonView.LoopLeft, ReadoutY(14), "parallakt. Winkel  q =     0.00\xB0");
  MoonView.Sky.Altitude = -0.004;
  sim::DrawMoonScreen();
  ExpectTextAt(MoonView.LoopLeft, ReadoutY(12),
               "H\xF6he \xFC"
               "ber Horizont h =     0.00\xB0");
}

// The smallest window has no room for the loop beside the read-outs: they stand alone.
TEST_F(MoonViewPlaceTest, TheReadoutsFitTheSmallestWindow) {
  ASSERT_TRUE(Start({"--window=640x480", "--moon", "2026-12-22T20:00", "--place", "52.52,13.40"}));
  ASSERT_LE(sim::MoonView.MaxY + 1, 480);
  EXPECT_FALSE(MoonView.ShowLoop);
  EXPECT_LE(ReadoutY(17), sim::MoonView.MaxY + 1);
  ExpectTextAt(MoonView.LoopLeft, ReadoutY(17),
               "Untergang            = 06:45 MEZ (UTC+1) = 05:45 UTC");
  EXPECT_GT(ReadoutY(0) - Kern.CharHeight, 6 * Kern.CharHeight) << "below the titles";
}

// In a small loop square the B axis's "+5°" would cover the axis's name:
// the name stands whole left of the axis.
TEST_F(MoonViewPlaceTest, TheBAxisNameStaysWholeInASmallLoop) {
  ASSERT_TRUE(Start({"--window=1000x700", "--moon", "2026-12-22T20:00", "--place", "52.52,13.40"}));
  ASSERT_TRUE(MoonView.ShowLoop);
  const int axisX = MoonView.LoopLeft + MoonView.LoopSize / 2;
  ExpectTextAt(axisX - 4 - Kern.CharWidth, MoonView.LoopTop + Kern.CharHeight + 2, "B");
}

// "h": every feature's mark turns about the disc centre by q, and the
// instant stays.
TEST_F(MoonViewPlaceTest, ZenithUpIsTheNorthUpPictureTurnedByTheParallacticAngle) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T14:00", "--place", "52.52,13.40"}));
  const ephem::Instant at = MoonView.At;
  const double q = MoonView.Sky.ParallacticAngle * sim::Degree;
  ASSERT_GT(std::fabs(q), 20 * sim::Degree);
  const int cx = MoonView.DiscX, cy = MoonView.DiscY;
  const int features[] = {0, 2};  // Mare Crisium, Tycho
  std::int32_t northUp[2][2];
  for (int n = 0; n < 2; ++n) ASSERT_TRUE(FeaturePixel(features[n], northUp[n][0], northUp[n][1]));

  Key(Qt::Key_H, 'h');
  Settle();
  ASSERT_TRUE(MoonView.ZenithUp);
  EXPECT_EQ(MoonView.At, at);
  for (int n = 0; n < 2; ++n) {
    // A position angle theta on the screen is (-sin theta, -cos theta); zenith up it is theta - q.
    const double dx = northUp[n][0] - cx, dy = northUp[n][1] - cy;
    const double r = std::hypot(dx, dy), theta = std::atan2(-dx, -dy) - q;
    const double x = cx - r * std::sin(theta), y = cy - r * std::cos(theta);
    std::int32_t zx, zy;
    ASSERT_TRUE(FeaturePixel(features[n], zx, zy));
    EXPECT_NEAR(zx, x, 1.5) << sim::MoonFeatures[features[n]].Name;
    EXPECT_NEAR(zy, y, 1.5) << sim::MoonFeatures[features[n]].Name;
    EXPECT_TRUE(CrossAt(zx, zy)) << sim::MoonFeatures[features[n]].Name;
  }
  Key(Qt::Key_H, 'h');
  Settle();
  std::int32_t x, y;
  ASSERT_TRUE(FeaturePixel(features[0], x, y));
  EXPECT_EQ(x, northUp[0][0]);
  EXPECT_EQ(y, northUp[0][1]);
}

// Just after the rise the ground covers the lower disc, at 20:00 there is
// none, and after the set a note says the Moon is below the horizon.
TEST_F(MoonViewPlaceTest, TheHorizonShowsWhenTheMoonIsLow) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T12:50", "--place", "52.52,13.40"}));
  Key(Qt::Key_H, 'h');
  Settle();
  const int cx = MoonView.DiscX, cy = MoonView.DiscY, R = MoonView.DiscRadius;
  EXPECT_GT(CountIn(cx - R / 2, cy + R / 2, cx + R / 2, cy + R - 2, Kern.Green), R * R / 4)
      << "the ground over the lower disc";
  EXPECT_EQ(CountIn(cx - R / 2, cy - R + 2, cx + R / 2, cy - R / 2, Kern.Green), 0)
      << "the upper disc in the sky";
  EXPECT_EQ(CountIn(0, 2 * Kern.CharHeight, MoonView.DiscX, 3 * Kern.CharHeight, Kern.LightRed), 0);

  sim::SetMoonInstant(*ephem::ParseInstant("2026-12-22T20:00"));
  sim::DrawMoonScreen();
  EXPECT_EQ(CountIn(cx - R, cy - R, cx + R, cy + R, Kern.Green), 0);

  sim::SetMoonInstant(*ephem::ParseInstant("2026-12-22T08:00"));
  sim::DrawMoonScreen();
  EXPECT_LT(MoonView.Sky.Altitude, -10);
  EXPECT_GT(CountIn(0, 2 * Kern.CharHeight, MoonView.DiscX, 3 * Kern.CharHeight, Kern.LightRed), 50)
      << "the note";
}

// "o" asks for the place until the answer is one; an empty answer keeps it.
TEST_F(MoonViewPlaceTest, TheQuestionForThePlace) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T20:00"}));
  ASSERT_FALSE(MoonView.HasPlace);
  const ephem::Instant at = MoonView.At;
  std::vector<std::string> prompts;
  graftest::DialogDriver driver;
  const auto answer = [&](const std::string& text) {
    driver.Then([&prompts, text](QDialog& dialog) {
      prompts.push_back(
          platform::Utf8ToCp1252(dialog.findChild<QLabel*>("Label1")->text().toStdString()));
      graftest::PressKey(dialog, Qt::Key_Delete);
      graftest::TypeText(dialog, text);
      graftest::PressKey(dialog, Qt::Key_Return);
    });
  };
  answer("91,13.40");
  answer("52.52,13.40");
  Key(Qt::Key_O, 'o');
  ASSERT_TRUE(QTest::qWaitFor([] { return MoonView.HasPlace; }, 10000));
  Settle();
  ASSERT_EQ(prompts.size(), 2u);
  EXPECT_EQ(prompts[0].rfind("Beobachtungsort (Breite,L\xE4nge", 0), 0u) << prompts[0];
  EXPECT_EQ(prompts[1].rfind("\"91,13.40\" ist kein Ort", 0), 0u) << prompts[1];
  EXPECT_EQ(MoonView.At, at);
  EXPECT_DOUBLE_EQ(MoonView.Place.Latitude, 52.52);
  EXPECT_NEAR(MoonView.Sky.Altitude, 57.22, 0.01);
  ExpectTextAt(MoonView.LoopLeft, ReadoutY(11), "Beobachtungsort      = 52.52\xB0 N, 13.40\xB0 O");

  answer("");
  Key(Qt::Key_O, 'o');
  ASSERT_TRUE(QTest::qWaitFor([&] { return prompts.size() == 3; }, 10000));
  Settle();
  EXPECT_DOUBLE_EQ(MoonView.Place.Latitude, 52.52);
  EXPECT_DOUBLE_EQ(MoonView.Place.Longitude, 13.40);
}

}  // namespace
