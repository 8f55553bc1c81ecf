// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon and the ground over the real Moon's disc from a place.
#include "moonview/MoonHorizon.h"

#include <cmath>
#include <vector>

#include "ephem/Horizon.h"
#include "graphics/KernGraf.h"
#include "graphics/Rounding.h"
#include "model/Orbit.h"
#include "moonview/MoonView.h"
#include "platform/Translate.h"

namespace sim {

namespace {

const char* const Context = "MoonView";
const char* const BelowHorizon =
    LIBRATION_TR_NOOP("MoonView", "Der Mond steht jetzt unter dem Horizont.");

// The part of the square around the disc on the ground side of the
// horizon, the horizon's ends on its edge. The zenith points up turned by
// `zenith` towards the left (east, in the north-up picture); the horizon
// lies `drop` pixels below the centre along it.
struct Ground {
  std::vector<platform::Point> Corners;
  platform::Point Ends[2];
  int EndCount = 0;
};

Ground GroundIn(std::int32_t cx, std::int32_t cy, std::int32_t half, Real zenith, Real drop) {
  const Real zx = -std::sin(zenith), zy = -std::cos(zenith);  // the zenith on the screen, y down
  const auto side = [&](Real x, Real y) { return (x - cx) * zx + (y - cy) * zy + drop; };
  const Real square[4][2] = {{Real(cx - half), Real(cy - half)},
                             {Real(cx + half), Real(cy - half)},
                             {Real(cx + half), Real(cy + half)},
                             {Real(cx - half), Real(cy + half)}};
  Ground g;
  const auto point = [](Real x, Real y) {
    return platform::Point{graf::RoundToInt(x), graf::RoundToInt(y)};
  };
  for (int n = 0; n < 4; ++n) {  // one pass of Sutherland-Hodgman
    const Real* a = square[n];
    const Real* b = square[(n + 1) % 4];
    const Real fa = side(a[0], a[1]), fb = side(b[0], b[1]);
    if (fa <= 0) g.Corners.push_back(point(a[0], a[1]));
    if ((fa < 0) != (fb < 0) && fa != fb) {
      const Real t = fa / (fa - fb);
      const platform::Point cut = point(a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1]));
      g.Corners.push_back(cut);
      if (g.EndCount < 2) g.Ends[g.EndCount++] = cut;
    }
  }
  return g;
}

}  // namespace

// The horizon and the ground over the disc while the Moon is within about
// its radius of the horizon, the Moon where the eye sees it (lifted by the
// refraction); the note while it is below.
void DrawMoonHorizon() {
  const graf::KernState& k = graf::Kern;
  const MoonViewState& v = MoonView;
  const Real radius = v.Moon.ApparentDiameter / 2;  // [degrees]
  const Real seen = v.Sky.Altitude + ephem::Refraction(v.Sky.Altitude);
  const Real drop = seen / radius * v.DiscRadius;
  const std::int32_t half = v.DiscRadius + 2 * k.CharWidth;  // within the disc's column
  if (std::fabs(drop) < half) {
    const Real zenith = v.ZenithUp ? 0 : v.Sky.ParallacticAngle * Degree;
    const Ground g = GroundIn(v.DiscX, v.DiscY, half, zenith, drop);
    if (g.Corners.size() >= 3) {
      graf::SetFill(255, k.Green, k.Green);
      graf::FillPolygon(static_cast<std::int32_t>(g.Corners.size()), g.Corners.data());
    }
    if (g.EndCount == 2)
      graf::DrawLine(g.Ends[0].x, g.Ends[0].y, g.Ends[1].x, g.Ends[1].y, k.LightGreen);
  }
  if (v.Sky.Altitude + ephem::RiseRefraction + radius < 0)
    graf::DrawText(k.CharWidth, 3 * k.CharHeight + v.HeadShift,
                   platform::TrScreen(Context, BelowHorizon),
                   k.LightRed);  // above the date stamp
}

}  // namespace sim
