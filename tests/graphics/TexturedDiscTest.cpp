// SPDX-License-Identifier: GPL-3.0-or-later
// The textured disc against the orthographic projection worked out here
// independently (the inverse formulas for a sphere seen from above (l0, b0),
// the picture turned by the position angle), on a map of coloured bands.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "BandMap.h"
#include "GraphicsFixture.h"
#include "graphics/TexturedDisc.h"

namespace {

using graftest::BandColour;
using graftest::BandMap;
using platform::Color;
using platform::MakeColor;

constexpr double Degree = std::numbers::pi / 180;
const Color Sentinel = MakeColor(1, 2, 3);  // never a map colour

platform::Picture UniformMap(Color c) {
  platform::Picture map;
  map.Width = 64;
  map.Height = 32;
  map.Pixels.assign(64 * 32, platform::ToRawPixel(c));
  return map;
}

struct View {
  double l0, b0, P;  // sub-observer point and position angle [degrees]
};

// Longitude and latitude [degrees] seen at disc coordinates (x right, y up,
// in radii), or false off the disc: turn the point back by P, then invert
// the orthographic projection centred on (l0, b0).
bool SeenAt(const View& v, double x, double y, double& longitude, double& latitude) {
  const double p = v.P * Degree, b0 = v.b0 * Degree;
  const double xu = x * std::cos(p) + y * std::sin(p), yu = -x * std::sin(p) + y * std::cos(p);
  const double rho = std::hypot(xu, yu);
  if (rho > 1) return false;
  const double c = std::asin(rho);
  latitude =
      rho == 0
          ? v.b0
          : std::asin(std::cos(c) * std::sin(b0) + yu * std::sin(c) * std::cos(b0) / rho) / Degree;
  longitude = v.l0 + std::atan2(xu * std::sin(c), rho * std::cos(c) * std::cos(b0) -
                                                      yu * std::sin(c) * std::sin(b0)) /
                         Degree;
  longitude = std::remainder(longitude, 360.0);
  return true;
}

class TexturedDiscTest : public graftest::GraphicsTest {
 protected:
  void FillSentinel() {
    const platform::RawPixel raw = platform::ToRawPixel(Sentinel);
    for (int y = 0; y < Screen().Height(); ++y) {
      platform::RawPixel* row = Screen().RowForWriting(y, 0, Screen().Width());
      std::fill(row, row + Screen().Width(), raw);
    }
  }
  static graf::TexturedDisc Disc(double cx, double cy, double r, const View& v) {
    graf::TexturedDisc d;
    d.CentreX = cx;
    d.CentreY = cy;
    d.Radius = r;
    d.DiscToBody = graf::DiscToBody(v.l0 * Degree, v.b0 * Degree, v.P * Degree);
    return d;
  }
};

TEST_F(TexturedDiscTest, EveryPixelShowsTheBandTheProjectionPutsThere) {
  const platform::Picture map = BandMap();
  const View views[] = {{0, 0, 0},   {7, -6, 0},  {-8, 5, 0},   {0, 0, 20},   {7, -6, 20},
                        {-8, 5, 20}, {0, 0, 340}, {7, -6, 340}, {-8, 5, 340}, {170, 80, 45}};
  struct Placement {
    const char* what;
    double cx, cy, r;
  };
  // Small discs are mapped pixel by pixel, large ones between samples; one
  // reaches over the left edge of the screen.
  const Placement placements[] = {
      {"small", 300.3, 200.6, 40}, {"large", 400, 400, 260.5}, {"over the edge", 60, 300, 150}};
  for (const Placement& at : placements) {
    for (const View& v : views) {
      SCOPED_TRACE(testing::Message()
                   << at.what << " l0 " << v.l0 << " b0 " << v.b0 << " P " << v.P);
      FillSentinel();
      graf::DrawTexturedDisc(map, Disc(at.cx, at.cy, at.r, v));
      int checked = 0, wrong = 0;
      const int top = int(std::floor(at.cy - at.r)) - 2, bottom = int(std::ceil(at.cy + at.r)) + 2;
      for (int y = std::max(top, 0); y <= bottom; ++y) {
        for (int x = std::max(int(at.cx - at.r) - 2, 0); x <= int(at.cx + at.r) + 2; ++x) {
          const double dx = x - at.cx, dy = y - at.cy, d = std::hypot(dx, dy);
          if (d > at.r + 0.01 && d < at.r + 2) {
            if (Px(x, y) != Sentinel) ++wrong;  // just outside: untouched
            continue;
          }
          if (d > at.r - 0.01) continue;                   // too close to the rim to tell
          if ((x + y) % 3 != 0 && d < at.r - 3) continue;  // a third of the inside is enough
          // The band must be the same a third of a pixel around, so that
          // rounding to the nearest map pixel cannot change it.
          double lon = 0, lat = 0;
          SeenAt(v, dx / at.r, -dy / at.r, lon, lat);
          const Color band = BandColour(lon, lat);
          bool clear = true;
          for (const auto& [ox, oy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            double l2 = 0, b2 = 0;
            clear = clear && SeenAt(v, (dx + ox / 3.0) / at.r, -(dy + oy / 3.0) / at.r, l2, b2) &&
                    BandColour(l2, b2) == band;
          }
          if (!clear) continue;
          ++checked;
          if (Px(x, y) != band) {
            ++wrong;
            ADD_FAILURE_AT(__FILE__, __LINE__) << "pixel " << x << "," << y;
            if (wrong > 5) return;
          }
        }
      }
      EXPECT_EQ(wrong, 0);
      const double shown = at.cx - at.r < 0 ? 0.6 : 0.8;  // of the disc's area, at least
      EXPECT_GT(checked, shown * std::numbers::pi * at.r * at.r / 3);
    }
  }
}

TEST_F(TexturedDiscTest, NightSideIsAQuarterWithASoftTerminator) {
  const platform::Picture map = UniformMap(MakeColor(200, 160, 80));
  const double cx = 400, cy = 300, r = 200;
  // The Sun 90 degrees east of the disc centre on the equator: the
  // terminator runs through the centre along the axis, the day side east.
  for (const View v : {View{0, 0, 0}, View{7, -6, 20}, View{-8, 0, 340}}) {
    SCOPED_TRACE(testing::Message() << "l0 " << v.l0 << " b0 " << v.b0 << " P " << v.P);
    FillSentinel();
    graf::TexturedDisc disc = Disc(cx, cy, r, v);
    disc.Lit = true;
    disc.Sun = graf::BodyDirection((v.l0 + 90) * Degree, 0);
    graf::DrawTexturedDisc(map, disc);
    // s pixels east (the screen's right turned counter-clockwise by P), t north.
    const double p = v.P * Degree;
    const auto at = [&](double s, double t) {
      return Px(int(std::lround(cx + s * std::cos(p) - t * std::sin(p))),
                int(std::lround(cy - s * std::sin(p) - t * std::cos(p))));
    };
    for (const double s : {40.0, 90.0, 150.0}) {
      for (const double t : {-60.0, 0.0, 60.0}) {
        EXPECT_EQ(at(s, t), MakeColor(200, 160, 80)) << "day " << s << " " << t;
        EXPECT_EQ(at(-s, t), MakeColor(50, 40, 20)) << "night, a quarter " << s << " " << t;
      }
    }
    // Across the centre the brightness rises steadily within a few pixels.
    int previous = 0, between = 0;
    for (double s = -20; s <= 20; s += 1) {
      const int red = platform::RedOf(at(s, 0));
      EXPECT_GE(red, previous - 2) << s;
      previous = red;
      if (red > 50 && red < 200) {
        ++between;
        EXPECT_LE(std::fabs(s), 6) << "terminator wider than a few pixels";
      }
    }
    EXPECT_GE(between, 2);
    EXPECT_EQ(Px(int(cx + r + 1), int(cy)), Sentinel);
    EXPECT_EQ(Px(int(cx - r - 1), int(cy)), Sentinel);
  }
}

}  // namespace
