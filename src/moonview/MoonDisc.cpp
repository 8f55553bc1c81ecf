// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's disc at one instant.
#include "moonview/MoonDisc.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "graphics/KernGraf.h"
#include "graphics/Shapes.h"
#include "model/Orbit.h"
#include "moonmap/MoonMap.h"
#include "moonview/FeatureLabels.h"

namespace sim {

const MoonFeature MoonFeatures[MoonFeatureCount] = {
    {"Mare Crisium", 59.1L, 17.0L},
    {"Grimaldi", -68.6L, -5.2L},
    {"Tycho", -11.2L, -43.3L},
    {"Copernicus", -20.1L, 9.6L},
    {"Plato", -9.3L, 51.6L},
    // At the limb, seen as the libration turns them towards the Earth.
    {"Mare Humboldtianum", 81.54L, 56.92L},
    {"Mare Marginis", 86.52L, 12.7L},
    {"Mare Smythii", 87.05L, -1.71L},
    {"Mare Australe", 93.03L, -38.86L},
    // Its western shore, at the crater Cardanus.
    {"Oceanus Procellarum", -72.46L, 13.28L},
    {"Mare Orientale", -94.67L, -19.87L},  // only at strong western libration
};

// ---- The disc of one instant -------------------------------------------------------

namespace {

// A point of the month's loop [rad], a unit vector of the body frame, in
// double: a month of them every frame, and the browser's long double
// trigonometry is done in software.
mathe::TVector LoopPoint(double longitude, double latitude) {
  const double c = std::cos(latitude);
  return {1, c * std::cos(longitude), c * std::sin(longitude), std::sin(latitude)};
}

}  // namespace

MoonDisc MoonDiscOf(const ephem::MoonState& moon, const std::vector<ephem::MoonSample>& month,
                    std::int32_t cx, std::int32_t cy, std::int32_t radius) {
  MoonDisc d;
  d.CentreX = cx;
  d.CentreY = cy;
  d.Radius = radius;
  d.L = moon.Longitude * Degree;
  d.B = moon.Latitude * Degree;
  d.P = moon.PositionAngle * Degree;
  // The Sun's direction from the Moon: the phase angle i from the line of
  // sight towards the observer, seen on the sky at the bright limb's
  // position angle chi (east left); back into the body frame.
  const Real i = moon.PhaseAngle * Degree, chi = moon.BrightLimbAngle * Degree;
  const Real sun[3] = {-std::sin(i) * std::sin(chi), -std::cos(i), std::sin(i) * std::cos(chi)};
  const mathe::TMatrix view = SkyViewMatrix(d.L, d.B, d.P);
  Real body[3] = {0, 0, 0};
  for (int row = 0; row < 3; ++row)
    for (int j = 0; j < 3; ++j) body[j] += view[row][j] * sun[row];
  d.SubSolarLongitude = std::atan2(body[1], body[0]);
  d.SubSolarLatitude = std::asin(std::clamp(body[2], -1.0L, 1.0L));
  constexpr double Radian = std::numbers::pi / 180;
  for (const ephem::MoonSample& s : month)
    d.Loop.push_back(LoopPoint(s.Moon.Longitude * Radian, s.Moon.Latitude * Radian));
  return d;
}

DiscPicture MoonDiscPicture(const MoonDisc& d) {
  const graf::KernState& k = graf::Kern;
  DiscPicture p;
  p.CentreX = d.CentreX;
  p.CentreY = d.CentreY;
  p.Radius = d.Radius;
  p.View = SkyViewMatrix(d.L, d.B, d.P);
  p.Lit = BodyPoint(d.SubSolarLongitude, d.SubSolarLatitude);
  mathe::Transform(p.View, p.Lit);
  p.Reference = BodyPoint(0, 0);  // the mean centre
  mathe::Transform(p.View, p.Reference);
  p.DayColor = k.Yellow;  // as the simulation's Moon
  p.NightColor = k.Brown;
  p.LoopPoints = d.Loop.data();
  p.LoopCount = static_cast<std::int32_t>(d.Loop.size());
  p.LoopColor = k.Blue;
  p.Map = MoonMapForRadius(d.Radius);
  return p;
}

std::vector<FeatureMark> MoonFeatureMarks(const DiscPicture& picture) {
  const graf::KernState& k = graf::Kern;
  std::vector<FeatureMark> marks;
  std::vector<LabelBox> placed;
  for (const MoonFeature& f : MoonFeatures) {
    FeatureMark m;
    m.Feature = &f;
    if (!DiscPixel(picture, BodyPoint(f.Longitude * Degree, f.Latitude * Degree), m.X, m.Y))
      continue;
    // Names stand towards the disc centre, inside the limb, off the names before.
    const std::int32_t width = k.DrawCanvas->TextWidth(f.Name);
    m.Label = FreeFeatureLabelPlace(picture.CentreX, picture.CentreY, picture.Radius, m.X, m.Y,
                                    width, k.CharHeight, placed);
    if (m.Label) placed.push_back(LabelBoxAt(*m.Label, width, k.CharHeight));
    marks.push_back(m);
  }
  return marks;
}

void DrawMoonDisc(const MoonDisc& d) {
  const graf::KernState& k = graf::Kern;
  const DiscPicture picture = MoonDiscPicture(d);
  DrawDiscPicture(picture);
  const std::int32_t background = k.TextBackground;
  graf::SetTextBackground(-1);
  for (const FeatureMark& m : MoonFeatureMarks(picture)) {
    graf::DrawLine(m.X - 4, m.Y, m.X + 4, m.Y, k.LightCyan);
    graf::DrawLine(m.X, m.Y - 4, m.X, m.Y + 4, k.LightCyan);
    if (m.Label) graf::DrawText(m.Label->x, m.Label->y, m.Feature->Name, k.LightCyan);
  }
  graf::SetTextBackground(background);
}

}  // namespace sim
