// SPDX-License-Identifier: GPL-3.0-or-later
// The limb features of the real Moon's disc: where they stand and when
// their marks and names show.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

#include "moonview/FeatureLabels.h"
#include "moonview/MoonDisc.h"
#include "moonview/MoonView.h"
#include "simulator/SimScreenFixture.h"
#include "view/ViewRun.h"

namespace {

using graf::Kern;

class MoonFeaturesTest : public simtest::SimScreenTest {};

// Centre coordinates from the IAU/USGS Gazetteer of Planetary Nomenclature
// (planetarynames.wr.usgs.gov), east longitude and north latitude. Its
// editions differ by up to a degree for the large maria.
TEST_F(MoonFeaturesTest, FeaturesStandWhereTheGazetteerPutsThem) {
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
TEST_F(MoonFeaturesTest, LimbFeaturesAreMarkedOnlyOnTheNearSideWithTheirNamesInsideTheDisc) {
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

}  // namespace
