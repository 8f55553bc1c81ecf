// SPDX-License-Identifier: GPL-3.0-or-later
// Screen layout and orbit views on the offscreen canvas: the static screen,
// the two halves of the body, the axis sticks in front of and behind it, the
// lit part in the edge view, the area restored under the body, and the
// stepping frame.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "graphics/Pace.h"
#include "graphics/PenWorld.h"
#include "graphics/Rounding.h"
#include "platform/Bitmap.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "simulator/SimScreenFixture.h"
#include "simulator/Views.h"
#include "simulator/internal/FrameSteps.h"
#include "simulator/internal/ModelSteps.h"
#include "simulator/internal/SavedArea.h"

namespace {

using graf::Kern;
using sim::Degree;
using sim::Sim;
using simtest::Color;
using simtest::ExpectTextAt;
using simtest::Grab;

class ViewsTest : public simtest::SimScreenTest {
 protected:
  void SetUp() override {
    SimScreenTest::SetUp();
    StartRun(true, 0.0549L, 6.8L, 256.3L);
  }
  // A pixel position at distance d from (x, y) in screen direction angle [degrees].
  static int OffX(int x, Real angle, Real d) {
    return x + graf::RoundToInt(d * std::cos(angle * Degree));
  }
  static int OffY(int y, Real angle, Real d) {
    return y - graf::RoundToInt(d * std::sin(angle * Degree));
  }
};

TEST(ScreenTexts, GermanAsAlwaysAndEnglishReadoutsInTheSameColumns) {
  ASSERT_EQ(platform::Language(), "de");
  // The German texts are the Windows-1252 bytes the screen has always shown.
  EXPECT_EQ(platform::TrScreen("Views", sim::HelpLine1),
            "Taste dr\xFC"
            "cken (\"-\",\"+\": r\xFC"
            "ckw\xE4rts/vorw\xE4rts, \"^\",\"v\": schneller/langsamer, \"z\": Mond zeichnen,");
  EXPECT_EQ(platform::TrScreen("Views", sim::HelpLine2),
            "               \"PgUp\",\"PgDown\": Vergr\xF6\xDF"
            "erung/Verkleinerung der Schrittweite, \"s\":  Bild speichern, \"Esc\": Abbruch, "
            "sonst: weiter)");
  EXPECT_EQ(platform::TrScreen("Disc", sim::DiscPrompt),
            "beliebige Taste dr\xFC"
            "cken (\"s\": Bild speichern) ! ");
  // The values stand in the column after the labels, in either language.
  const struct {
    const char* label;
    std::size_t width;
  } readouts[] = {{sim::MeanAnomalyLabel, 37},    {sim::TrueAnomalyLabel, 37},
                  {sim::PositionAngleLabel, 37},  {sim::CentreLongitudeLabel, 18},
                  {sim::CentreLatitudeLabel, 18}, {sim::TotalLibrationLabel, 18}};
  for (const char* language : {"de", "en"}) {
    ASSERT_TRUE(platform::SetLanguage(language));
    for (const auto& r : readouts) {
      const std::string shown = platform::TrScreen("Readout", r.label);
      EXPECT_EQ(shown.size(), r.width) << language << ": \"" << shown << '"';
      EXPECT_EQ(shown.back(), '=') << language << ": \"" << shown << '"';
    }
  }
  EXPECT_EQ(platform::TrScreen("Readout", sim::CentreLongitudeLabel), "Disc centre:   L =");
  platform::SetLanguage("de");
  EXPECT_EQ(platform::TrScreen("Readout", sim::MeanAnomalyLabel),
            "                  mittlere Anomalie =");
}

// ---- Static screen ----------------------------------------------------------------

TEST_F(ViewsTest, StaticScreenLaysOutViewsLabelsAndReadouts) {
  Sim.PrevBodyX = Sim.PrevBodyY = 5;
  sim::DrawStaticScreen();
  const int ch = Kern.CharHeight, nvb = Sim.NorthViewBottom;
  EXPECT_FALSE(Sim.RedrawAll);
  EXPECT_EQ(Sim.PrevBodyX, Sim.BodyX);
  EXPECT_EQ(Sim.PrevBodyY, Sim.BodyY);
  EXPECT_EQ(Sim.MeanAnomalyText, "   0.0");

  // Black bar MaxX wide and MaxY high; the last column stays the window's white.
  EXPECT_TRUE(Is(20, nvb / 2, Kern.Black));
  EXPECT_TRUE(Is(Sim.MaxX - 1, Sim.MaxY - 1, Kern.Black));
  EXPECT_EQ(Px(Sim.MaxX, Sim.MaxY / 2), platform::WindowColor());

  // Separators across the screen at their rows, black just beside them.
  for (const int row : {nvb + 20, Sim.MaxY - 6 * ch}) {
    SCOPED_TRACE(row);
    for (const int x : {0, Sim.MaxX / 2, Sim.MaxX - 1}) EXPECT_TRUE(Is(x, row, Kern.White)) << x;
    EXPECT_TRUE(Is(Sim.MaxX / 2, row - 1, Kern.Black));
    EXPECT_TRUE(Is(Sim.MaxX / 2, row + 1, Kern.Black));
  }

  ExpectTextAt(0, ch, platform::TrScreen("Views", sim::HelpLine1));
  ExpectTextAt(0, 2 * ch, platform::TrScreen("Views", sim::HelpLine2));
  ExpectTextAt(0, nvb + 15, " Blick von Norden");
  ExpectTextAt(0, nvb + 25 + ch, " Blick von der Kante");
  ExpectTextAt(0, Sim.MaxY - 4 * ch, "                  mittlere Anomalie =   0.0\xB0");
  ExpectTextAt(0, Sim.MaxY - 2 * ch, "                     wahre Anomalie =   0.0\xB0");
  // The values begin where every stepping frame rewrites them.
  ExpectTextAt(37 * Kern.CharWidth, Sim.MaxY - 4 * ch, "   0.0\xB0");

  // The radius line from the central body to the body, along the major axis.
  EXPECT_EQ(Sim.BodyScreenY, Sim.CentralScreenY);
  EXPECT_TRUE(Is((Sim.CentralScreenX + Sim.BodyScreenX) / 2, Sim.CentralScreenY, Kern.White));
}

// ---- The body in the north view ------------------------------------------------------

TEST_F(ViewsTest, NorthViewSplitsTheBodyByItsTurn) {
  StartRun(true, 0.0549L, 0, 0);  // upright axis: the sticks have no length
  FillBlack();
  const int x = 300, y = 300;
  for (const Real turn : {0.0L, 30.0L, 90.0L, 180.0L, 270.0L, 450.0L, -60.0L}) {
    SCOPED_TRACE(static_cast<double>(turn));
    Sim.MeanAnomaly = turn * Degree;
    sim::DrawNorthViewBody(x, y);
    // NightColor towards direction M, DayColor towards M + 180 degrees.
    EXPECT_TRUE(Is(OffX(x, turn, 12), OffY(y, turn, 12), Sim.NightColor));
    EXPECT_TRUE(Is(OffX(x, turn + 180, 12), OffY(y, turn + 180, 12), Sim.DayColor));
    EXPECT_TRUE(Is(OffX(x, turn + 45, 17), OffY(y, turn + 45, 17), Sim.NightColor));
    EXPECT_TRUE(Is(OffX(x, turn + 135, 17), OffY(y, turn + 135, 17), Sim.DayColor));
    EXPECT_TRUE(Is(x + 22, y, Kern.Black));  // radius 20, nothing beyond
    EXPECT_TRUE(Is(x, y - 22, Kern.Black));
  }
}

// The stick drawn after the body shows its first pixel, one BodyRadius out
// along the axis; the one drawn before it is covered there by the body.
// In the edge view the disc has radius BodyRadius - 1, so there a stick's
// first pixel is covered only when the axis leans towards or away from the
// viewer; with AX = 0 the order does not show.
struct StickCase {
  const char* what;
  Real ax, ay, az;             // AxisVector [orbit frame]
  bool northOnTopInNorthView;  // north end drawn after the body
  bool northOnTopInEdgeView;
  bool edgeOrderShows;
};

TEST_F(ViewsTest, AxisSticksFacingTheViewerAreDrawnOverTheBody) {
  const Real h = std::sqrt(0.5L);
  const StickCase cases[] = {
      {"north up, towards +X", 0.5L, 0.5L, h, true, true, true},
      {"north down, towards +X", 0.5L, 0.5L, -h, false, true, true},
      {"north up, towards -X", -0.5L, 0.5L, h, true, false, true},
      {"AZ exactly 0: north end first from the north", -h, -h, 0, false, false, true},
      {"AX exactly 0", 0, h, h, true, true, false},
  };
  const int x = 300, y = 300;
  for (const StickCase& c : cases) {
    SCOPED_TRACE(c.what);
    FillBlack();
    mathe::MakeVector(Sim.AxisVector, c.ax, c.ay, c.az);
    const int r = Sim.BodyRadius;
    // From the north: right +Y, down +X. From the edge: right +Y, up +Z.
    const int nx = graf::RoundToInt(r * c.ay), ny = graf::RoundToInt(r * c.ax);
    const int ex = graf::RoundToInt(r * c.ay), ey = -graf::RoundToInt(r * c.az);
    sim::DrawNorthViewBody(x, y);
    EXPECT_EQ(Is(x + nx, y + ny, Kern.White), c.northOnTopInNorthView) << "north end, north view";
    EXPECT_EQ(Is(x - nx, y - ny, Kern.White), !c.northOnTopInNorthView) << "south end, north view";
    EXPECT_TRUE(Is(x + 2 * nx - (nx > 0) + (nx < 0), y + 2 * ny - (ny > 0) + (ny < 0), Kern.White))
        << "outer end of the north stick";
    const int ey0 = Sim.EdgeViewY, ex0 = Sim.CentralScreenX - 300;  // clear of the central body
    sim::DrawEdgeViewBody(ex0, ey0, Sim.NightColor);
    if (!c.edgeOrderShows) continue;
    EXPECT_EQ(Is(ex0 + ex, ey0 + ey, Kern.White), c.northOnTopInEdgeView) << "north end, edge view";
    EXPECT_EQ(Is(ex0 - ex, ey0 - ey, Kern.White), !c.northOnTopInEdgeView)
        << "south end, edge view";
  }
}

TEST_F(ViewsTest, UprightAxisStandsVerticallyInTheEdgeView) {
  StartRun(true, 0.0549L, 0, 0);
  FillBlack();
  const int x = Sim.CentralScreenX - 300, y = Sim.EdgeViewY;
  sim::DrawEdgeViewBody(x, y, Sim.NightColor);
  for (int d = 20; d < 40; ++d) {
    EXPECT_TRUE(Is(x, y - d, Kern.White)) << "north stick at " << d;
    EXPECT_TRUE(Is(x, y + d, Kern.White)) << "south stick at " << d;
  }
  EXPECT_TRUE(Is(x, y - 41, Kern.Black));
  EXPECT_TRUE(Is(x + 1, y - 30, Kern.Black));
}

// ---- The body in the edge view ------------------------------------------------------

struct LitCase {
  const char* what;
  Real x, y, z;      // direction of the reference point [orbit frame]
  Real litShare;     // of the disc's area
  int litX, litY;    // offsets of a pixel that must be lit ...
  int darkX, darkY;  // ... and of one that must not (all 0: no check)
};

TEST_F(ViewsTest, EdgeViewLightsTheHemisphereAroundTheReferencePoint) {
  const LitCase cases[] = {
      {"along +X, towards the viewer", 1, 0, 0, 1, 0, 0, 0, 0},
      {"along -X, away from the viewer", -1, 0, 0, 0, 0, 0, 0, 0},
      {"along +Y: the right half", 0, 1, 0, 0.5L, 10, 0, -10, 0},
      {"along +Z: the upper half", 0, 0, 1, 0.5L, 0, -10, 0, 10},
      {"along -Y, 30 degrees towards the viewer", 0.5L, -std::sqrt(0.75L), 0, 0.75L, 5, 0, 15, 0},
      {"along +Z, 30 degrees away", -0.5L, 0, std::sqrt(0.75L), 0.25L, 0, -15, 0, -5},
  };
  const int x = 400, y = 400, radius = 20, inner = radius - 2;
  for (const LitCase& c : cases) {
    SCOPED_TRACE(c.what);
    FillBlack();
    mathe::TVector d;
    mathe::MakeVector(d, 3 * c.x, 3 * c.y, 3 * c.z);  // not unit: DrawBodyDisc normalises
    sim::DrawBodyDisc(d, x, y, radius, Sim.DayColor, Sim.NightColor);
    const int lit = CountInCircle(x, y, inner, Sim.DayColor);
    const int dark = CountInCircle(x, y, inner, Sim.NightColor);
    EXPECT_EQ(CountInCircle(x, y, inner, Kern.Black), 0);
    EXPECT_NEAR(static_cast<double>(lit) / (lit + dark), static_cast<double>(c.litShare), 0.06);
    if (c.litShare == 1) {
      EXPECT_EQ(dark, 0);
    }
    if (c.litShare == 0) {
      EXPECT_EQ(lit, 0);
    }
    if (c.litX != 0 || c.litY != 0) {
      EXPECT_TRUE(Is(x + c.litX, y + c.litY, Sim.DayColor));
      EXPECT_TRUE(Is(x + c.darkX, y + c.darkY, Sim.NightColor));
    }
    EXPECT_TRUE(Is(x + radius, y, Kern.Black)) << "the disc has radius BodyRadius - 1";
  }
}

TEST_F(ViewsTest, CentralBodyCoversTheBodyBehindIt) {
  const int y = Sim.EdgeViewY, cx = Sim.CentralScreenX;
  const int body = cx + 40, overlap = cx + 30;  // overlap: inside both discs
  for (const Real v : {0.0L, 1.0L, -0.5L}) {
    SCOPED_TRACE(static_cast<double>(v));
    FillBlack();
    Sim.TrueAnomaly = v;
    sim::DrawEdgeViewBody(body, y, Sim.NightColor);
    EXPECT_EQ(Is(overlap, y, Sim.CentralColor), v >= 0) << "v >= 0: the body is behind";
    EXPECT_TRUE(Is(body + 15, y, Sim.DayColor) || Is(body + 15, y, Sim.NightColor));
    // The erasing pass repairs the central body behind the body; in front of
    // it the black disc cuts a hole that the next passes repair.
    sim::DrawEdgeViewBody(body, y, Kern.Black);
    EXPECT_EQ(Is(overlap, y, Sim.CentralColor), v >= 0);
    EXPECT_EQ(Is(overlap, y, Kern.Black), v < 0);
    EXPECT_TRUE(Is(body + 15, y, Kern.Black));
    EXPECT_EQ(CountInCircle(body, y, 45, Kern.White), 0) << "sticks erased";
  }
}

// A frame erases the body where it was and draws it a little further on:
// wherever that happens, behind the central body, in front of it or clear of
// it, the edge view ends as a fresh drawing of the new place shows it. The
// screen's redraw puts the central body there first.
TEST_F(ViewsTest, ErasingAndDrawingAgainLeaveTheEdgeViewAsAFreshDrawing) {
  const int y = Sim.EdgeViewY, cx = Sim.CentralScreenX;
  const int top = y - 2 * Sim.BodyRadius - 2, height = 4 * Sim.BodyRadius + 5;
  const int reach = Sim.CentralRadius + 2 * Sim.BodyRadius + 8;
  // Black again where the drawing lies, the band read, not the whole screen.
  const auto FillBand = [&] {
    graf::SetFill(255, Kern.Black, Kern.Black);
    graf::FillBar(0, top, Sim.MaxX + 1, height);
  };
  for (const Real v : {0.5L, -0.5L}) {
    Sim.TrueAnomaly = v;
    for (int x = cx - reach; x <= cx + reach; x += 3) {
      SCOPED_TRACE(testing::Message() << "v " << static_cast<double>(v) << " x " << x);
      for (const int move : {-3, 3}) {
        FillBand();
        sim::DrawCentralBody(cx, y);
        sim::DrawEdgeViewBody(x, y, Sim.NightColor);
        sim::DrawEdgeViewBody(x, y, Kern.Black);
        sim::DrawEdgeViewBody(x + move, y, Sim.NightColor);
        const std::vector<Color> framed = Grab(0, top, Sim.MaxX + 1, height);
        FillBand();
        sim::DrawCentralBody(cx, y);
        sim::DrawEdgeViewBody(x + move, y, Sim.NightColor);
        ASSERT_EQ(framed, Grab(0, top, Sim.MaxX + 1, height)) << "moved by " << move;
      }
    }
  }
}

// Every frame erases the radius line, which crossed the central body, and
// draws it anew: around the central body the north view stays as a fresh
// drawing of the central body with the line of this moment over it, at every
// angle the line takes round the orbit. An orbit that passes over the
// central body lays its trail and the body itself over it too: the central
// body stays whole under the trail, and only the body's own area and the
// line cover it.
TEST_F(ViewsTest, FramesKeepTheCentralBodyWholeUnderTheRadiusLine) {
  for (const Real e : {0.0549L, 0.93L}) {
    SCOPED_TRACE(testing::Message() << "e " << static_cast<double>(e));
    StartRun(true, e, 6.8L, 256.3L);
    sim::AdvanceOrbit();  // the full redraw
    const int cx = Sim.CentralScreenX, cy = Sim.CentralScreenY, reach = Sim.CentralRadius + 2;
    const bool crossing =
        graf::RoundToInt((1 - e) * graf::PenWorld.ScaleX) < Sim.CentralRadius + Sim.BodyRadius;
    ASSERT_EQ(crossing, e > 0.5L) << "the second orbit passes over the central body";
    for (int frame = 1; frame <= 260; ++frame) {
      sim::StepFrame();
      if (frame % 13 != 0 && (!crossing || frame > 20)) continue;
      SCOPED_TRACE(testing::Message() << "frame " << frame);
      const auto framed = Grab(cx - reach, cy - reach, 2 * reach + 1, 2 * reach + 1);
      platform::Bitmap fresh;  // drawn aside: the run goes on from its own picture
      fresh.SetSize(Sim.MaxX + 1, Sim.MaxY + 1);
      platform::Canvas* const screen = Kern.DrawCanvas;
      Kern.DrawCanvas = &fresh.GetCanvas();
      FillBlack();
      sim::DrawCentralBody(cx, cy);
      graf::DrawLine(cx, cy, Sim.BodyScreenX, Sim.BodyScreenY, Kern.White);
      const auto drawn = Grab(cx - reach, cy - reach, 2 * reach + 1, 2 * reach + 1);
      Kern.DrawCanvas = screen;
      if (!crossing) {
        ASSERT_EQ(framed, drawn);
        continue;
      }
      for (int y = cy - reach, i = 0; y <= cy + reach; ++y)
        for (int x = cx - reach; x <= cx + reach; ++x, ++i) {
          const bool underBody =
              x >= sim::SavedAreaAt.X && x < sim::SavedAreaAt.X + Sim.AreaBitmap->Width() &&
              y >= sim::SavedAreaAt.Y && y < sim::SavedAreaAt.Y + Sim.AreaBitmap->Height();
          if (drawn[i] != C(Kern.Black) && !underBody) {
            ASSERT_EQ(framed[i], drawn[i]) << x << "," << y;
          }
        }
    }
  }
}

// ---- The area under the body --------------------------------------------------------

TEST_F(ViewsTest, ErasingRestoresTheTrailUnderTheBody) {
  struct Case {
    const char* what;
    int screenY;  // body centre row in the north view
    int top;      // of the rows checked
    Real ax, ay;  // AxisVector in the orbit plane [orbit frame], the sticks' full length
  };
  const Case cases[] = {
      {"in the open", 300, 250, 0, 0},
      {"near the top: the area is clamped at row 0", 10, 0, 0, 0},
      {"long sticks along x", 300, 250, 1, 0},
      {"long sticks askew", 300, 250, -0.6L, 0.8L},
  };
  const mathe::TVector axis = Sim.AxisVector;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FillBlack();
    Sim.AxisVector = axis;
    if (c.ax != 0 || c.ay != 0) mathe::MakeVector(Sim.AxisVector, c.ax, c.ay, 0);
    const int bx = 500;
    Sim.BodyX = (bx - graf::PenWorld.ViewLeft) / graf::PenWorld.ScaleX + graf::PenWorld.WorldLeft;
    Sim.BodyY =
        graf::PenWorld.WorldTop - (c.screenY - graf::PenWorld.ViewTop) / graf::PenWorld.ScaleY;
    ASSERT_EQ(graf::WorldToScreenX(Sim.BodyX), bx);
    ASSERT_EQ(graf::WorldToScreenY(Sim.BodyY), c.screenY);
    // A trail and a few odd pixels under the body and its sticks.
    graf::DrawLine(bx - 60, c.screenY - 50, bx + 60, c.screenY + 45, Sim.TrailColor);
    graf::DrawLine(bx - 45, c.screenY + 3, bx + 45, c.screenY + 3, Sim.TrailColor);
    Screen().SetPixel(bx - 41, c.top, platform::MakeColor(1, 2, 3));
    Screen().SetPixel(bx + 40, c.screenY + 40, platform::MakeColor(4, 5, 6));
    const int left = bx - 50, width = 101, top = c.top, height = c.screenY + 50 - c.top;
    const auto before = Grab(left, top, width, height);
    sim::DrawBody(Sim.NightColor);
    if (c.top == 0) {
      EXPECT_EQ(sim::SavedAreaAt.Y, 0);
    }
    EXPECT_NE(Grab(left, top, width, height), before) << "the body was drawn";
    sim::DrawBody(Kern.Black);
    EXPECT_EQ(Grab(left, top, width, height), before);
  }
}

// ---- Frames ------------------------------------------------------------------------

TEST_F(ViewsTest, FullRedrawOnlyDraws) {
  sim::AdvanceOrbit();
  EXPECT_FALSE(Sim.RedrawAll);
  EXPECT_EQ(Sim.OrbitTime, 0);
  EXPECT_EQ(Sim.LoopCount, 1);
  EXPECT_NEAR(Sim.Radius, 1 - Sim.Eccentricity, 1e-15);
  EXPECT_NEAR(Sim.ApparentRadius, Sim.DiscScale, 1e-12);
  EXPECT_TRUE(Is(Sim.CentralScreenX, Sim.CentralScreenY, Sim.CentralColor));
  // The body at periapsis, its half towards the central body in DayColor.
  EXPECT_TRUE(Is(Sim.BodyScreenX - 10, Sim.BodyScreenY, Sim.DayColor));
  EXPECT_TRUE(Is(Sim.BodyScreenX + 10, Sim.BodyScreenY, Sim.NightColor));
}

TEST_F(ViewsTest, RedrawMidOrbitTakesTheDistanceThere) {
  sim::AdvanceOrbit();
  for (int i = 0; i < 300; ++i) sim::AdvanceSubStep();
  Sim.Radius = Sim.ApparentRadius = 0;
  Sim.RedrawAll = true;
  sim::AdvanceOrbit();
  const Real e = Sim.Eccentricity;
  const Real r = (1 - e * e) / (1 + e * std::cos(Sim.TrueAnomaly));
  EXPECT_NEAR(Sim.Radius, r, 1e-15);
  EXPECT_NEAR(Sim.ApparentRadius, Sim.DiscScale * (1 - e) / r, 1e-12);
}

TEST_F(ViewsTest, SteppingFrameMovesTheBodyAlongItsTrail) {
  for (const std::int32_t steps : {0, 1, 4}) {
    SCOPED_TRACE(steps);
    StartRun(true, 0.0549L, 6.8L, 256.3L);
    Sim.StepsPerFrame = steps;
    sim::RedrawFrame();
    const int startX = Sim.BodyScreenX, startY = Sim.BodyScreenY;
    for (int f = 0; f < 120 / std::max(steps, 1); ++f) sim::StepFrame();
    EXPECT_NEAR(Sim.OrbitTime, steps > 0 ? 0.12L : 0, 1e-15);
    EXPECT_EQ(Sim.LoopCount, 1 + 120 / std::max(steps, 1));
    const int bx = Sim.BodyScreenX, by = Sim.BodyScreenY;
    const int cx = Sim.CentralScreenX, cy = Sim.CentralScreenY;
    if (steps == 0) {
      // No sub-step: the body stays as the redraw drew it.
      EXPECT_TRUE(Is(startX - 10, startY, Sim.DayColor));
      continue;
    }
    // The first segment starts where DrawStaticScreen put PrevBody: the start.
    EXPECT_TRUE(Is(startX, startY, Sim.TrailColor));
    EXPECT_TRUE(Is(startX + 10, startY, Kern.Black)) << "the body was erased at the start";
    EXPECT_TRUE(Is((cx + startX) / 2, cy, Kern.Black)) << "old radius line erased";
    // The body drawn at its new place, M = 43.2 degrees.
    EXPECT_TRUE(Is(OffX(bx, 43.2L, 12), OffY(by, 43.2L, 12), Sim.NightColor));
    EXPECT_TRUE(Is(OffX(bx, 223.2L, 12), OffY(by, 223.2L, 12), Sim.DayColor));
    EXPECT_TRUE(Is(cx - 20, cy + 10, Sim.CentralColor)) << "repaired after the erased radius line";
    int white = 0;  // the new radius line near its middle
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx)
        white += Is((cx + bx) / 2 + dx, (cy + by) / 2 + dy, Kern.White);
    EXPECT_GT(white, 0);
    // The read-outs right after their labels.
    const int ch = Kern.CharHeight;
    EXPECT_EQ(Sim.MeanAnomalyText, "  43.2");
    ExpectTextAt(0, Sim.MaxY - 4 * ch,
                 platform::TrScreen("Readout", sim::MeanAnomalyLabel) + "  43.2\xB0");
    ExpectTextAt(
        0, Sim.MaxY - 2 * ch,
        platform::TrScreen("Readout", sim::TrueAnomalyLabel) + Sim.TrueAnomalyText + "\xB0");
  }
}

TEST_F(ViewsTest, TrailStaysUnbrokenUnderTheMovingBody) {
  sim::RedrawFrame();
  Sim.StepsPerFrame = 1;
  std::vector<std::pair<int, int>> starts;  // each segment's first pixel
  for (int f = 0; f < 40; ++f) {
    sim::StepFrame();
    starts.emplace_back(graf::WorldToScreenX(Sim.PrevBodyX), graf::WorldToScreenY(Sim.PrevBodyY));
  }
  // The first 20 lie clear of where the body is now; every erasing pass that
  // covered them put them back.
  for (int i = 0; i < 20; ++i)
    EXPECT_TRUE(Is(starts[i].first, starts[i].second, Sim.TrailColor)) << "segment " << i;
}

}  // namespace

// ---- A frame in parts ----------------------------------------------------------------

// Every read of this clock takes 10 ms, so a long frame splits into many parts.
double slowClockMs = 0;
double SlowClockNow() {
  return slowClockMs += 10;
}
void SlowClockSleepUntil(double at) {
  if (at > slowClockMs) slowClockMs = at;
}

class FrameInPartsTest : public ViewsTest {
 protected:
  void TearDown() override {
    graf::Pace = {platform::MonotonicMs, platform::SleepUntilMs};  // the monotonic clock again
    sim::Frame = sim::FrameProgress{};
    ViewsTest::TearDown();
  }
  // The state a frame leaves: the model, the loop store and the whole screen.
  struct State {
    Real orbitTime, meanAnomaly, trueAnomaly, bodyX, bodyY;
    std::int32_t loopCount;
    std::vector<Color> screen;
    bool operator==(const State&) const = default;
  };
  State Take() {
    return {Sim.OrbitTime,
            Sim.MeanAnomaly,
            Sim.TrueAnomaly,
            Sim.BodyX,
            Sim.BodyY,
            Sim.LoopCount,
            Grab(0, 0, Sim.MaxX + 1, Sim.MaxY + 1)};
  }
};

TEST_F(FrameInPartsTest, EndsAsTheFrameDoneWhole) {
  constexpr std::int32_t steps = 1500;  // one and a half orbits: the trail crosses itself
  Sim.StepsPerFrame = steps;
  sim::RedrawFrame();
  sim::StepFrame();
  const State whole = Take();

  StartRun(true, 0.0549L, 6.8L, 256.3L);
  Sim.StepsPerFrame = steps;
  sim::RedrawFrame();
  graf::Pace = {SlowClockNow, SlowClockSleepUntil};
  sim::AdvanceOrbit();  // plans the frame 128 ms ahead: more than the last stretch slept at once
  int parts = 0;
  ASSERT_TRUE(sim::Frame.Pending);
  EXPECT_FALSE(sim::Frame.Stepping) << "still waiting for its instant";
  while (!sim::ContinueFrame()) {
    ASSERT_LT(++parts, 1000);
    if (sim::Frame.Stepping) {
      EXPECT_LT(sim::Frame.StepsDone, steps);
    }
  }
  EXPECT_GT(parts, 10);
  EXPECT_FALSE(sim::Frame.Pending);
  EXPECT_EQ(Take(), whole);
}
