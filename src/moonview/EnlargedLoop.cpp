// SPDX-License-Identifier: GPL-3.0-or-later
// The loop of the disc's centre over a month, enlarged beside the disc.
#include "moonview/EnlargedLoop.h"

#include <string>

#include "graphics/KernGraf.h"
#include "graphics/Rounding.h"
#include "graphics/Shapes.h"
#include "moonview/MoonView.h"
#include "platform/Translate.h"

namespace sim {

namespace {

const char* const Context = "MoonView";
const char* const LoopTitle1 =
    LIBRATION_TR_NOOP("MoonView", "Schleife der Scheibenmitte (L, B) über einen");
const char* const LoopTitle2 =
    LIBRATION_TR_NOOP("MoonView", "anomalistischen Monat (27,55 Tage) um den Zeitpunkt");

constexpr Real LoopHalfWidth = 9;  // the enlarged loop's square spans +-9 degrees of L and B

// The pixel of (l, b) in the enlarged loop's square [degrees].
platform::Point LoopPixel(Real l, Real b) {
  const MoonViewState& v = MoonView;
  const Real scale = v.LoopSize / (2 * LoopHalfWidth);
  return {v.LoopLeft + graf::RoundToInt(v.LoopSize / 2.0L + l * scale),
          v.LoopTop + graf::RoundToInt(v.LoopSize / 2.0L - b * scale)};
}

}  // namespace

void DrawEnlargedLoop() {
  const graf::KernState& k = graf::Kern;
  const MoonViewState& v = MoonView;
  graf::DrawText(v.LoopLeft, v.LoopTop - 3 * k.CharHeight / 2,
                 platform::TrScreen(Context, LoopTitle1), k.White);
  graf::DrawText(v.LoopLeft, v.LoopTop - k.CharHeight / 2, platform::TrScreen(Context, LoopTitle2),
                 k.White);
  const std::int32_t right = v.LoopLeft + v.LoopSize, bottom = v.LoopTop + v.LoopSize;
  graf::DrawLine(v.LoopLeft, v.LoopTop, right, v.LoopTop, k.DarkGray);
  graf::DrawLine(right, v.LoopTop, right, bottom, k.DarkGray);
  graf::DrawLine(right, bottom, v.LoopLeft, bottom, k.DarkGray);
  graf::DrawLine(v.LoopLeft, bottom, v.LoopLeft, v.LoopTop, k.DarkGray);
  for (const Real d : {-5.0L, 5.0L}) {  // guide lines at 5 degrees either side
    const platform::Point a = LoopPixel(d, -LoopHalfWidth), b = LoopPixel(d, LoopHalfWidth);
    const platform::Point c = LoopPixel(-LoopHalfWidth, d), e = LoopPixel(LoopHalfWidth, d);
    graf::DrawLine(a.x, a.y, b.x, b.y, k.DarkGray);
    graf::DrawLine(c.x, c.y, e.x, e.y, k.DarkGray);
  }
  const platform::Point origin = LoopPixel(0, 0);
  graf::DrawLine(v.LoopLeft, origin.y, right, origin.y, k.LightGray);
  graf::DrawLine(origin.x, v.LoopTop, origin.x, bottom, k.LightGray);
  const platform::Point lAxis = LoopPixel(5, 0), bAxis = LoopPixel(0, 5);
  graf::DrawText(right - 4 * k.CharWidth, origin.y - 2, "L", k.White);
  graf::DrawText(lAxis.x + 2, origin.y + k.CharHeight + 2, std::string("+5") + mathe::DegreeSign,
                 k.White);
  // In a small square the B axis's "+5°" reaches up to the axis's name,
  // whose pixels it would cover: the name then stands left of the axis.
  const std::int32_t bNameY = v.LoopTop + k.CharHeight + 2;
  const bool bNameFits = bNameY <= bAxis.y - 2 - k.CharHeight;
  graf::DrawText(bNameFits ? origin.x + 4 : origin.x - 4 - k.CharWidth, bNameY, "B", k.White);
  graf::DrawText(origin.x + 4, bAxis.y - 2, std::string("+5") + mathe::DegreeSign, k.White);

  for (std::size_t n = 1; n < v.Month.size(); ++n) {
    const ephem::MoonState &a = v.Month[n - 1].Moon, &b = v.Month[n].Moon;
    const platform::Point p = LoopPixel(a.Longitude, a.Latitude);
    const platform::Point q = LoopPixel(b.Longitude, b.Latitude);
    graf::DrawLine(p.x, p.y, q.x, q.y, k.LightBlue);
  }
  const platform::Point now = LoopPixel(v.Moon.Longitude, v.Moon.Latitude);
  graf::SetFill(255, k.LightGreen, k.LightGreen);
  graf::DrawEllipse(now.x, now.y, 4, 4);
}

}  // namespace sim
