// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces of a lesson without a terminal that run without the program:
// where the live disc stands, the real Moon's steps, the limb features and
// their names.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "../graphics/BandMap.h"
#include "graphics/PenWorld.h"
#include "livedisc/LiveDisc.h"
#include "moonmap/MoonMap.h"
#include "moonview/FeatureLabels.h"
#include "moonview/MoonSteps.h"
#include "moonview/MoonView.h"
#include "simulator/SimScreenFixture.h"
#include "simulator/Simulation.h"
#include "tools/Table.h"
#include "view/ViewRun.h"

namespace {

using graf::Kern;
using sim::Sim;

class LessonPiecesTest : public simtest::SimScreenTest {};

// Over a whole orbit, the body with its axis sticks never reaches into the
// panel, and the panel stays below the help lines, above the first
// separator and on the screen, for every window size and eccentricity.
TEST_F(LessonPiecesTest, LiveDiscPanelKeepsClearOfTheOrbitAtEverySize) {
  struct Size {
    int width, height, leastRadius;
  };
  for (const Size size :
       {Size{640, 480, 60}, Size{1280, 800, 150}, Size{1920, 1080, 250}, Size{3840, 2160, 500}}) {
    for (const Real e : {0.0L, 0.0549L, 0.5L, 0.9L}) {
      SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height) +
                   " e=" + std::to_string(double(e)));
      Sim = sim::SimState{};
      Sim.Eccentricity = e;
      Sim.AxisTilt = 60;
      Sim.LoopPoints.assign(sim::LoopCapacity, mathe::TVector{});
      const int ch = Kern.CharHeight;
      sim::InitModel(size.width - 1, size.height - 1, ch);
      const sim::DiscPanel p = sim::LiveDiscPanel();
      const int left = p.CentreX - p.Radius - 1, right = p.CentreX + p.Radius + 1;
      const int top = p.CentreY - p.Radius - 1, bottom = p.CentreY + p.Radius + 1;
      EXPECT_GE(p.Radius, size.leastRadius);
      EXPECT_GT(top, 2 * ch) << "the help lines";
      EXPECT_LT(bottom, Sim.NorthViewBottom + 20) << "the first separator";
      EXPECT_LE(right, Sim.MaxX);
      const int reach = 2 * Sim.BodyRadius + 1;  // the sticks' ends, the disc's outline
      for (int i = 0; i < int(sim::SubStepsPerOrbit); ++i) {
        sim::AdvanceSubStep();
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

TEST_F(LessonPiecesTest, MoonStepsWalkThroughATeachersUnitsAndStopAtBothEnds) {
  const char* const up[] = {"1 min", "10 min", "1 h", "3 h",          "6 h",
                            "12 h",  "1 d",    "7 d", "1 anom. Monat"};
  Real step = sim::MinStepHours;
  for (const char* text : up) {
    EXPECT_EQ(sim::MoonStepText(step), text);
    step = sim::LargerMoonStep(step);
  }
  EXPECT_NEAR(double(step), 27.55455 * 24, 1e-6) << "the month stays";
  for (int i = 8; i > 0; --i) {
    step = sim::SmallerMoonStep(step);
    EXPECT_EQ(sim::MoonStepText(step), up[i - 1]);
  }
  EXPECT_EQ(sim::MoonStepText(sim::SmallerMoonStep(step)), "1 min") << "a minute stays";
  // A step between two of the sequence (set by hand) goes to its neighbours.
  EXPECT_EQ(double(sim::LargerMoonStep(2)), 3);
  EXPECT_EQ(double(sim::SmallerMoonStep(2)), 1);
  EXPECT_EQ(sim::MoonStepText(2), "2 h");
  EXPECT_EQ(sim::MoonStepText(0.5L), "30 min");
}

// Centre coordinates from the IAU/USGS Gazetteer of Planetary Nomenclature
// (planetarynames.wr.usgs.gov), east longitude and north latitude. Its
// editions differ by up to a degree for the large maria.
TEST_F(LessonPiecesTest, FeaturesStandWhereTheGazetteerPutsThem) {
  constexpr double Tolerance = 1.0;  // [degrees]
  struct Published {
    const char* name;
    double longitude, latitude;
  };
  const Published published[] = {
      {"Mare Crisium", 59.1, 16.18},
      {"Grimaldi", -68.3, -5.5},
      {"Tycho", -11.36, -43.31},
      {"Copernicus", -20.08, 9.62},
      {"Plato", -9.38, 51.62},
      {"Mare Humboldtianum", 81.54, 56.92},
      {"Mare Marginis", 86.52, 12.7},
      {"Mare Smythii", 87.05, -1.71},
      {"Mare Australe", 93.03, -38.86},
      {"Mare Orientale", -94.67, -19.87},
      {"Oceanus Procellarum", -72.46, 13.28},  // its western shore at Cardanus
  };
  ASSERT_EQ(std::size(published), std::size(sim::MoonFeatures));
  for (const Published& p : published) {
    SCOPED_TRACE(p.name);
    const sim::MoonFeature* found = nullptr;
    for (const sim::MoonFeature& f : sim::MoonFeatures)
      if (std::strcmp(f.Name, p.name) == 0) found = &f;
    ASSERT_NE(found, nullptr);
    EXPECT_NEAR(double(found->Longitude), p.longitude, Tolerance);
    EXPECT_NEAR(double(found->Latitude), p.latitude, Tolerance);
  }
}

// A feature's cross is drawn exactly when its point faces the observer:
// the cosine of its angle from the disc centre (l, b) is not negative.
// Mare Orientale shows only at strong western libration, Mare
// Humboldtianum not when the Moon turns its north-east away.
TEST_F(LessonPiecesTest, LimbFeaturesAreMarkedOnlyOnTheNearSideWithTheirNamesInsideTheDisc) {
  struct Libration {
    double l, b;
  };
  view::InitScreenColours();  // as the real Moon's view starts
  for (const Libration lib : {Libration{0, 0}, Libration{-8, -7}, Libration{7, 7},
                              Libration{-7, -7}, Libration{7.5, -6}}) {
    SCOPED_TRACE("l=" + std::to_string(lib.l) + " b=" + std::to_string(lib.b));
    FillBlack();
    sim::MoonDisc d;
    d.CentreX = 600;
    d.CentreY = 500;
    d.Radius = 150;
    d.L = lib.l * sim::Degree;
    d.B = lib.b * sim::Degree;
    d.P = 20 * sim::Degree;
    d.SubSolarLongitude = d.L;  // full Moon: the whole face lit
    d.SubSolarLatitude = d.B;
    sim::DrawMoonDisc(d);
    const sim::DiscPicture picture = sim::MoonDiscPicture(d);
    for (const sim::MoonFeature& f : sim::MoonFeatures) {
      SCOPED_TRACE(f.Name);
      const Real lon = f.Longitude * sim::Degree, lat = f.Latitude * sim::Degree;
      const bool facing =
          std::cos(d.B) * std::cos(lat) * std::cos(d.L - lon) + std::sin(d.B) * std::sin(lat) >= 0;
      std::int32_t x, y;
      EXPECT_EQ(sim::DiscPixel(picture, sim::BodyPoint(lon, lat), x, y), facing);
      int cross = 0;
      for (int i = -4; i <= 4; ++i)
        cross += Is(x + i, y, Kern.LightCyan) + Is(x, y + i, Kern.LightCyan);
      if (facing) {
        EXPECT_GE(cross, 14);
        // The name's box lies inside the disc.
        const platform::Point at =
            sim::FeatureLabelPlace(d.CentreX, d.CentreY, d.Radius, x, y,
                                   Kern.DrawCanvas->TextWidth(f.Name), Kern.CharHeight);
        for (const int cx : {at.x, at.x + Kern.DrawCanvas->TextWidth(f.Name)})
          for (const int cy : {at.y, at.y - Kern.CharHeight})
            EXPECT_LE(std::hypot(cx - d.CentreX, cy - d.CentreY), d.Radius) << cx << "," << cy;
      } else {
        EXPECT_LT(cross, 10) << "a cross behind the limb";
      }
    }
  }
}

// A disc over 300 pixels in radius takes the larger map of the package,
// read once; one that cannot be read leaves it with the smaller map.
TEST_F(LessonPiecesTest, LargeDiscsTakeTheLargerMap) {
  const std::filesystem::path large =
      std::filesystem::temp_directory_path() /
      ("libration-large-map-" + std::to_string(::getpid()) + ".png");
  QImage image(64, 32, QImage::Format_RGB32);
  image.fill(QColor(20, 200, 40));
  ASSERT_TRUE(image.save(QString::fromStdString(large.string())));
  sim::MoonMap = sim::MoonMapState{};
  sim::MoonMap.Present = true;
  sim::MoonMap.Map = graftest::BandMap();
  sim::MoonMap.LargeFile = large.string();
  EXPECT_EQ(sim::MoonMapForRadius(sim::LargeMapRadius), &sim::MoonMap.Map);
  EXPECT_EQ(sim::MoonMapForRadius(sim::LargeMapRadius + 1), &sim::MoonMap.Large);
  EXPECT_EQ(sim::MoonMap.Large.Width, 64);

  StartRun(true, 0.0549L, 6.8L, 256.3L);  // the near side faces the Earth: the map lit
  FillBlack();
  const int cx = 640, cy = 512, R = 320;
  sim::DrawDisc(cx, cy, R);
  int green = 0;
  for (int y = cy - 40; y < cy + 40; ++y)
    for (int x = cx - 40; x < cx + 40; ++x) green += Px(x, y) == platform::MakeColor(20, 200, 40);
  EXPECT_GT(green, 80 * 80 / 2);

  sim::MoonMap.LargeTried = sim::MoonMap.LargePresent = false;
  sim::MoonMap.LargeFile = (large.parent_path() / "fehlt-libration.png").string();
  EXPECT_EQ(sim::MoonMapForRadius(1000), &sim::MoonMap.Map);
  sim::MoonMap = sim::MoonMapState{};
  std::filesystem::remove(large);
}

}  // namespace
