// SPDX-License-Identifier: GPL-3.0-or-later
// The observer's place: its text form and its position on WGS84.
#include "ephem/Place.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>
#include <numbers>

#include "math/NumberText.h"

namespace ephem {

namespace {

// A whole part of the text as a finite number.
bool ReadNumber(std::string_view part, double& value) {
  return mathe::ParseDouble(part, value) && std::isfinite(value);
}

}  // namespace

std::optional<Place> ParsePlace(std::string_view text) {
  double values[3] = {0, 0, 0};
  std::size_t count = 0;
  for (std::size_t start = 0;;) {
    const std::size_t comma = text.find(',', start);
    if (count == 3 || !ReadNumber(text.substr(start, comma - start), values[count]))
      return std::nullopt;
    ++count;
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  const Place place{values[0], values[1], values[2]};
  if (count < 2 || std::fabs(place.Latitude) > 90 || std::fabs(place.Longitude) > 180 ||
      place.Height < MinHeight || place.Height > MaxHeight)
    return std::nullopt;
  return place;
}

void TerrestrialPosition(const Place& place, double position[3]) {
  constexpr double Deg = std::numbers::pi / 180;
  double metres[3];
  eraGd2gc(ERFA_WGS84, place.Longitude * Deg, place.Latitude * Deg, place.Height, metres);
  for (int i = 0; i < 3; ++i) position[i] = metres[i] / ERFA_DAU;
}

}  // namespace ephem
