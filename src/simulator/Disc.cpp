// SPDX-License-Identifier: GPL-3.0-or-later
// The body's disc seen from the central body, with its libration read-outs.
#include "simulator/Disc.h"

#include <algorithm>
#include <string>

#include "graphics/KernGraf.h"
#include "moonmap/MoonMap.h"
#include "simulator/Views.h"
#include "simulator/internal/Readouts.h"
#include "uprightscreen/StackedScreen.h"
#include "view/KeyLines.h"

namespace sim {

void DrawDisc(std::int32_t cx, std::int32_t cy, std::int32_t R) {
  DrawDiscWithReadouts(cx, cy, R);
  const std::string prompt = platform::TrScreen("Disc", DiscPrompt);
  if (!upright::Stacked()) {
    graf::DrawText(0, graf::Kern.CharHeight, prompt, graf::Kern.White);
    return;
  }
  // Over the key lines, wrapped as they are.
  std::int32_t y = 0;
  for (const std::string& line : view::WrappedKeyLines(prompt, "", Sim.MaxX + 1))
    graf::DrawText(0, y += graf::Kern.CharHeight, line, graf::Kern.White);
}

void DrawDiscWithReadouts(std::int32_t cx, std::int32_t cy, std::int32_t R) {
  const graf::KernState& k = graf::Kern;
  DiscPicture picture;
  picture.CentreX = cx;
  picture.CentreY = cy;
  picture.Radius = R;
  picture.View = Sim.ViewMatrix;
  picture.Lit = picture.Reference = ReferenceInRadialFrame();
  picture.DayColor = Sim.DayColor;
  picture.NightColor = Sim.NightColor;
  if (Sim.DrawLoop) {
    // The newest point is the sub-central point of this moment, at the disc centre.
    picture.LoopPoints = Sim.LoopPoints.data();
    picture.LoopCount = Sim.LoopCount;
  }
  picture.LoopColor = Sim.MoonMode ? k.Blue : k.Yellow;
  // The body frame's longitude and latitude are the selenographic ones.
  if (Sim.MoonMode) picture.Map = MoonMapForRadius(R);
  DrawDiscPicture(picture);
  DrawDiscReadouts();
}

void DrawDiscReadouts() {
  const DiscReadouts readouts = ComputeDiscReadouts();
  if (upright::Stacked()) {
    DrawStackedReadout(upright::MeanAnomaly, MeanAnomalyLabel, Sim.MeanAnomalyText);
    DrawStackedReadout(upright::TrueAnomaly, TrueAnomalyLabel, Sim.TrueAnomalyText);
    DrawStackedReadout(upright::PositionAngle, PositionAngleLabel,
                       FormatAngle(readouts.PositionAngle));
    DrawStackedReadout(upright::CentreLongitude, CentreLongitudeLabel,
                       FormatAngle(readouts.CentreLongitude));
    DrawStackedReadout(upright::CentreLatitude, CentreLatitudeLabel,
                       FormatAngle(readouts.CentreLatitude));
    DrawStackedReadout(upright::TotalLibration, TotalLibrationLabel,
                       FormatAngle(readouts.TotalLibration));
    return;
  }
  const graf::KernState& k = graf::Kern;
  const std::int32_t ch = k.CharHeight;
  // The right column stands off the left one's longest line, also where
  // large texts (a text scale) would reach past its usual place.
  const std::string positionAngle = FormatAngle(readouts.PositionAngle);
  const std::int32_t leftEnd = k.DrawCanvas->TextWidth(
      platform::TrScreen("Readout", PositionAngleLabel) + positionAngle + mathe::DegreeSign);
  const std::int32_t right = std::max(Sim.MaxX / 2 + 50, leftEnd + 2 * k.CharWidth);
  DrawReadout(0, Sim.MaxY - 4 * ch, MeanAnomalyLabel, Sim.MeanAnomalyText);
  DrawReadout(0, Sim.MaxY - 2 * ch, TrueAnomalyLabel, Sim.TrueAnomalyText);
  DrawReadout(0, Sim.MaxY, PositionAngleLabel, positionAngle);
  DrawReadout(right, Sim.MaxY - 4 * ch, CentreLongitudeLabel,
              FormatAngle(readouts.CentreLongitude));
  DrawReadout(right, Sim.MaxY - 2 * ch, CentreLatitudeLabel, FormatAngle(readouts.CentreLatitude));
  DrawReadout(right, Sim.MaxY, TotalLibrationLabel, FormatAngle(readouts.TotalLibration));
}

void DrawMeridian(std::int32_t colour, Real longitude) {
  TraceMeridian(colour, Sim.ViewMatrix, longitude);
}

void DrawParallel(std::int32_t colour, Real latitude) {
  TraceParallel(colour, Sim.ViewMatrix, latitude);
}

}  // namespace sim
