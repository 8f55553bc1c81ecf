// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's disc at one instant, drawn by the disc picture the
// simulation draws with: the grid turned by the axis' position angle, the disc centre and
// the mean centre, the night side, the loop of the disc centre over the
// month around it, and a few named features where they lie.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "discpicture/DiscPicture.h"
#include "ephem/Moon.h"
#include "math/Mathe.h"
#include "platform/CanvasTypes.h"

namespace sim {

// ---- Named features --------------------------------------------------------------

struct MoonFeature {
  const char* Name;
  Real Longitude,
      Latitude;  // selenographic, east (towards Mare Crisium) and north positive [degrees]
};

inline constexpr int MoonFeatureCount = 11;
extern const MoonFeature MoonFeatures[MoonFeatureCount];

// ---- The disc of one instant -------------------------------------------------------

// What one picture of the real Moon's disc shows; angles [rad].
struct MoonDisc {
  std::int32_t CentreX = 0, CentreY = 0, Radius = 0;  // [pixels]
  Real L = 0, B = 0;                                  // the disc centre (total libration)
  Real P = 0;                                         // position angle of the axis
  Real SubSolarLongitude = 0, SubSolarLatitude = 0;   // the Sun overhead here
  std::vector<mathe::TVector> Loop;  // the disc centre over the month [body frame, unit]
};

// The disc of a moment of the ephemeris, loop from its month around it.
MoonDisc MoonDiscOf(const ephem::MoonState& moon, const std::vector<ephem::MoonSample>& month,
                    std::int32_t cx, std::int32_t cy, std::int32_t radius);

DiscPicture MoonDiscPicture(const MoonDisc& disc);  // for DrawDiscPicture
void DrawMoonDisc(const MoonDisc& disc);            // the picture and the named features

// A feature on the near side: its cross, and where its name stands (none
// where no free place inside the disc is left; the features listed first win).
struct FeatureMark {
  const MoonFeature* Feature = nullptr;
  std::int32_t X = 0, Y = 0;  // the cross's centre [pixels]
  std::optional<platform::Point> Label;
};
std::vector<FeatureMark> MoonFeatureMarks(const DiscPicture& picture);  // in the drawing font

}  // namespace sim
