// SPDX-License-Identifier: GPL-3.0-or-later
// The body's disc on the offscreen canvas: the reference hemisphere for a
// reference point near, far and at the centre, the two dots, the grid
// circles open behind the body and closed in front, the loop, the read-outs.
#include <cmath>
#include <cstring>
#include <string>

#include "../graphics/BandMap.h"
#include "graphics/Rounding.h"
#include "moonmap/MoonMap.h"
#include "platform/Translate.h"
#include "simulator/Disc.h"
#include "simulator/SimScreenFixture.h"
#include "simulator/Views.h"
#include "simulator/internal/FrameSteps.h"
#include "simulator/internal/ModelSteps.h"
#include "simulator/internal/Readouts.h"

namespace {

using graf::Kern;
using graftest::BandColour;
using sim::Degree;
using sim::Sim;
using simtest::ExpectTextAt;

constexpr int Cx = 640, Cy = 450, R = 200;  // the disc [pixels]

class DiscTest : public simtest::SimScreenTest {
 protected:
  void SetUp() override {
    SimScreenTest::SetUp();
    StartRun(true, 0.0549L, 0, 256.3L);
    sim::RedrawFrame();  // the orbit screen and its read-out texts, as before "z"
  }
  // The view from the central body: ViewMatrix := RotationX(gamma) RotationZ(beta)
  // [degrees], with the reference point on the body's equator at (1, 0, 0).
  static void SetView(Real betaDegrees, Real gammaDegrees) {
    mathe::TMatrix rz, rx;
    mathe::RotationZ(rz, betaDegrees * Degree);
    mathe::RotationX(rx, gammaDegrees * Degree);
    mathe::MatMul(rx, rz, Sim.ViewMatrix);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) Sim.ViewMatrixInv[i][j] = Sim.ViewMatrix[j][i];
    mathe::MakeVector(Sim.ReferenceDirection, 1, 0, 0);
  }
  // Share of DayColor among the disc's Day and Night pixels (grid excluded).
  double DayShare() {
    const int day = CountInCircle(Cx, Cy, R - 3, Sim.DayColor);
    const int night = CountInCircle(Cx, Cy, R - 3, Sim.NightColor);
    return static_cast<double>(day) / (day + night);
  }
  // Most of the 5 x 5 block around (x, y) has this colour: grid lines may cross it.
  bool Mostly(int x, int y, std::int32_t index) {
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy)
      for (int dx = -2; dx <= 2; ++dx) n += Is(x + dx, y + dy, index);
    return n >= 13;
  }
};

// ---- Reference hemisphere and dots ---------------------------------------------------

struct HemisphereCase {
  const char* what;
  Real beta, gamma;    // view [degrees], see SetView
  double dayShare;     // (1 - D.Y) / 2 of the disc in DayColor
  int dayX, dayY;      // offsets of a DayColor spot ...
  int nightX, nightY;  // ... and of a NightColor one (both 0: none)
  bool referenceDot;   // black dot at R (D.X, -D.Z)
};

TEST_F(DiscTest, DayColorIsTheHemisphereAroundTheReferencePoint) {
  const HemisphereCase cases[] = {
      {"at the centre", -90, 0, 1.0, 0, 0, 0, 0, true},
      {"near side, right", -50, 0, 0.883, 150, -40, -185, -40, true},
      {"near side, up", -90, -40, 0.883, 40, -150, 40, 185, true},
      {"on the limb: exactly half", 0, 0, 0.5, 100, -40, -100, -40, false},
      {"far side, right: a crescent", 50, 0, 0.117, 185, -20, 120, -20, false},
      {"far side, down", -90, 140, 0.117, 20, 185, 20, 100, false},
  };
  for (const HemisphereCase& c : cases) {
    SCOPED_TRACE(c.what);
    FillScreen(Kern.LightGray);  // so that any Black near the disc is the dot
    SetView(c.beta, c.gamma);
    sim::DrawDisc(Cx, Cy, R);
    const mathe::TVector d = sim::ReferenceInRadialFrame();
    EXPECT_NEAR(DayShare(), c.dayShare, 0.03);
    if (c.dayShare == 1.0) {
      EXPECT_EQ(CountInCircle(Cx, Cy, R - 3, Sim.NightColor), 0);
    }
    if (c.dayX != 0 || c.dayY != 0) {
      EXPECT_TRUE(Mostly(Cx + c.dayX, Cy + c.dayY, Sim.DayColor));
      EXPECT_TRUE(Mostly(Cx + c.nightX, Cy + c.nightY, Sim.NightColor));
    }
    const int black = CountInCircle(Cx, Cy, R + 5, Kern.Black);
    if (c.referenceDot) {
      EXPECT_TRUE(Is(Cx + graf::RoundToInt(R * d.X), Cy - graf::RoundToInt(R * d.Z), Kern.Black));
      EXPECT_GT(black, 4);
      EXPECT_LE(black, 25) << "only the dot";
    } else {
      EXPECT_EQ(black, 0) << "no dot for a reference point on the far side or the limb";
    }
    // The sub-central dot, covered when the reference point is at the centre.
    EXPECT_EQ(Is(Cx, Cy, Kern.LightGreen), c.beta != -90 || c.gamma != 0);
    EXPECT_TRUE(Is(Cx + R + 2, Cy - 30, Kern.LightGray)) << "nothing outside the disc";
  }
}

// ---- Grid ----------------------------------------------------------------------------

TEST_F(DiscTest, UprightAxisShowsTheEquatorHorizontalAndReadsZero) {
  FillBlack();
  sim::DrawDisc(Cx, Cy, R);  // the start: reference point at the disc centre
  // The equator and the reference meridian in LightRed across the centre.
  for (const int offset : {-150, -50, 50, 150}) {
    EXPECT_TRUE(Is(Cx + offset, Cy, Kern.LightRed)) << "equator at " << offset;
    EXPECT_TRUE(Is(Cx, Cy + offset, Kern.LightRed)) << "meridian 0 at " << offset;
  }
  // Parallels 30 and 60 degrees: horizontal lines at R sin(latitude).
  for (const int row : {Cy - 100, Cy + 100, Cy - 173, Cy + 173})
    EXPECT_TRUE(Is(Cx + 40, row, Kern.DarkGray) || Is(Cx + 40, row + 1, Kern.DarkGray) ||
                Is(Cx + 40, row - 1, Kern.DarkGray))
        << "parallel at row " << row;
  EXPECT_TRUE(Is(Cx + R, Cy - 1, Kern.DarkGray) || Is(Cx + R - 1, Cy - 1, Kern.DarkGray))
      << "outline";

  const int ch = Kern.CharHeight, right = Sim.MaxX / 2 + 50, bottom = Sim.MaxY;
  ExpectTextAt(0, bottom - 4 * ch, "                  mittlere Anomalie =   0.0\xB0");
  ExpectTextAt(0, bottom - 2 * ch, "                     wahre Anomalie =   0.0\xB0");
  ExpectTextAt(0, bottom, " Positionswinkel der Rotationsachse =   0.0\xB0");
  ExpectTextAt(right, bottom - 4 * ch, "Scheibenmitte: L =   0.0\xB0");
  ExpectTextAt(right, bottom - 2 * ch, "               B =   0.0\xB0");
  ExpectTextAt(right, bottom, "Gesamtlibration  =   0.0\xB0");
  ExpectTextAt(0, ch, platform::TrScreen("Disc", sim::DiscPrompt));
}

TEST_F(DiscTest, GridCirclesOpenBehindTheBodyAndCloseInFront) {
  sim::SetDiscFrame(Cx, Cy, R);
  // North pole tilted 30 degrees towards the viewer: the equator's near half
  // is the lower half of its ellipse; its far half is not drawn.
  FillBlack();
  SetView(-90, 30);
  sim::DrawParallel(Kern.DarkGray, 0);
  int below = 0, above = 0;
  for (int y = Cy - R; y <= Cy + R; ++y)
    for (int x = Cx - R; x <= Cx + R; ++x)
      if (Is(x, y, Kern.LightRed)) (y >= Cy ? below : above) += 1;
  EXPECT_GT(below, 300);
  EXPECT_LE(above, 4) << "only where the visible half begins";

  // The pole facing the viewer: the 60-degree parallel is wholly visible, and
  // its last segment ends at its first point, so all 360 points are set.
  FillBlack();
  SetView(-90, 90);
  sim::DrawParallel(Kern.DarkGray, 60);
  for (int t = 0; t < 360; ++t) {
    const Real c = std::cos(t * Degree), s = std::sin(t * Degree);
    const int x = Cx + graf::RoundToInt(R / 2.0L * s), y = Cy + graf::RoundToInt(R / 2.0L * c);
    ASSERT_TRUE(Is(x, y, Kern.DarkGray) || Is(x + 1, y, Kern.DarkGray) ||
                Is(x - 1, y, Kern.DarkGray))
        << "t = " << t;
  }
  EXPECT_TRUE(Is(Cx, Cy + R / 2, Kern.DarkGray)) << "the first and last point";

  // A meridian seen edge-on from the north pole: a radial line from the centre.
  FillBlack();
  sim::DrawMeridian(Kern.DarkGray, 30);
  EXPECT_EQ(CountInCircle(Cx, Cy, R + 2, Kern.LightRed), 0);
  EXPECT_GT(CountInCircle(Cx, Cy, R + 2, Kern.DarkGray), 300);  // a diameter, 346 rows long
}

// ---- Loop ----------------------------------------------------------------------------

TEST_F(DiscTest, LoopIsDrawnWhenAskedAndLongerThanOnePoint) {
  struct Case {
    const char* what;
    bool moonMode, drawLoop;
    int frames;
    bool expectLoop;
  };
  const Case cases[] = {
      {"one point", true, true, 0, false},
      {"loop off", true, false, 150, false},
      {"Moon: blue", true, true, 150, true},
      {"Earth: yellow", false, true, 150, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StartRun(c.moonMode, 0.0549L, 6.8L, 256.3L);
    Sim.DrawLoop = c.drawLoop;
    for (int f = 0; f < c.frames; ++f) {
      for (int i = 0; i < Sim.StepsPerFrame; ++i) sim::AdvanceSubStep();
      sim::FinishFrame();
    }
    sim::RedrawFrame();
    FillBlack();
    sim::DrawDisc(Cx, Cy, R);
    const std::int32_t loopColour = c.moonMode ? Kern.Blue : Kern.Yellow;
    const int loop = CountInCircle(Cx, Cy, R - 3, loopColour);
    if (c.expectLoop) {
      EXPECT_GT(loop, 20);
    } else {
      EXPECT_EQ(loop, 0);
    }
  }
}

// ---- The Moon's map -------------------------------------------------------------------

// FNV-1a over the pixels of a square around the disc, its outline included.
std::uint64_t DiscHash(const platform::Canvas& screen) {
  std::uint64_t h = 14695981039346656037ull;
  for (int y = Cy - R - 3; y <= Cy + R + 3; ++y)
    for (int x = Cx - R - 3; x <= Cx + R + 3; ++x) {
      h ^= screen.Pixel(x, y);
      h *= 1099511628211ull;
    }
  return h;
}

class MoonMapTest : public DiscTest {
 protected:
  void TearDown() override {
    sim::MoonMap = sim::MoonMapState{};
    DiscTest::TearDown();
  }
  static void UseBandMap() {
    sim::MoonMap.Present = true;
    sim::MoonMap.Map = graftest::BandMap();
  }
  // A librating run a while after periapsis, its loop on.
  void LibratingRun(bool moonMode) {
    StartRun(moonMode, 0.0549L, 6.8L, 256.3L);
    Sim.DrawLoop = true;
    for (int f = 0; f < 120; ++f) {
      for (int i = 0; i < Sim.StepsPerFrame; ++i) sim::AdvanceSubStep();
      sim::FinishFrame();
    }
    sim::RedrawFrame();
    FillBlack();
  }
  // Body-frame longitude and latitude [degrees] under the disc pixel offset (dx, dy).
  static void BodyUnder(int dx, int dy, Real& longitude, Real& latitude) {
    const Real x = Real(dx) / R, z = Real(-dy) / R;
    mathe::TVector v;
    mathe::MakeVector(v, x, -std::sqrt(1 - x * x - z * z), z);  // the near side
    mathe::Transform(Sim.ViewMatrixInv, v);
    longitude = std::atan2(v.Y, v.X) / Degree;
    latitude = std::asin(v.Z) / Degree;
  }
};

TEST_F(MoonMapTest, WithoutAMapTheDiscIsAsBeforeAndEarthNeverUsesOne) {
  // The disc of this run as it was drawn before there were maps.
  LibratingRun(true);
  sim::DrawDisc(Cx, Cy, R);
  EXPECT_EQ(DiscHash(Screen()), 0xbfcf2b8913e1f0dbull);

  LibratingRun(false);
  sim::DrawDisc(Cx, Cy, R);
  const std::uint64_t earth = DiscHash(Screen());
  UseBandMap();
  LibratingRun(false);
  sim::DrawDisc(Cx, Cy, R);
  EXPECT_EQ(DiscHash(Screen()), earth);
}

TEST_F(MoonMapTest, MoonRunShowsTheMapInBodyFrameLongitudeAndLatitude) {
  UseBandMap();
  LibratingRun(true);
  const sim::DiscReadouts readouts = sim::ComputeDiscReadouts();
  ASSERT_GT(readouts.TotalLibration, 2 * Degree) << "a face turned away from the mean one";
  FillScreen(Kern.LightGray);
  sim::DrawDisc(Cx, Cy, R);
  int checked = 0, right = 0, wrong = 0;
  for (int dy = -170; dy <= 170; dy += 5)
    for (int dx = -170; dx <= 170; dx += 5) {
      if (dx * dx + dy * dy > 170 * 170) continue;
      Real lon = 0, lat = 0;
      BodyUnder(dx, dy, lon, lat);
      const platform::Color band = BandColour(lon, lat);
      bool clear = true;  // the same band a pixel around
      for (const auto& [ox, oy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
        BodyUnder(dx + ox, dy + oy, lon, lat);
        clear = clear && BandColour(lon, lat) == band;
      }
      if (!clear) continue;
      ++checked;
      const platform::Color shown = Px(Cx + dx, Cy + dy);
      if (shown == band)
        ++right;
      else if (shown != C(Kern.DarkGray) && shown != C(Kern.LightRed) && shown != C(Kern.Blue) &&
               shown != C(Kern.LightGreen) && shown != C(Kern.Black))
        ++wrong;  // neither the band nor the grid, loop or dots drawn over it
    }
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(right, checked * 9 / 10);
  // The map covers the whole circle inside the outline, and nothing beyond it.
  EXPECT_EQ(CountInCircle(Cx, Cy, R, Kern.LightGray), 0);
  for (int y = Cy - R - 4; y <= Cy + R + 4; ++y)
    for (int x = Cx - R - 4; x <= Cx + R + 4; ++x) {
      const int d2 = (x - Cx) * (x - Cx) + (y - Cy) * (y - Cy);
      if (d2 > (R + 1) * (R + 1) && d2 <= (R + 4) * (R + 4)) {
        ASSERT_TRUE(Is(x, y, Kern.LightGray)) << x << "," << y;
      }
    }
  EXPECT_EQ(CountInCircle(Cx, Cy, R + 1, Sim.DayColor), 0) << "no hemisphere colours";
}

}  // namespace
