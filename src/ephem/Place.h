// SPDX-License-Identifier: GPL-3.0-or-later
// An observer's place on the Earth: geodetic latitude and longitude on the
// WGS84 ellipsoid and the height above it, its text form "LAT,LON[,HEIGHT]"
// and its position in the Earth's frame. No Qt; ERFA for the ellipsoid.
#pragma once

#include <optional>
#include <string_view>

namespace ephem {

struct Place {
  double Latitude = 0;   // geodetic, north positive, [-90, 90] [degrees]
  double Longitude = 0;  // east positive, [-180, 180] [degrees]
  double Height = 0;     // above the ellipsoid, [-500, 9000] [metres]
};

inline constexpr double MinHeight = -500, MaxHeight = 9000;  // [metres]

// "LAT,LON" or "LAT,LON,HEIGHT": decimal numbers with "." as the decimal
// point, within the ranges above; nothing else.
std::optional<Place> ParsePlace(std::string_view text);

// The place in the Earth's terrestrial frame (x to the meridian of
// Greenwich, z to the north pole) [au].
void TerrestrialPosition(const Place& place, double position[3]);

}  // namespace ephem
