// SPDX-License-Identifier: GPL-3.0-or-later
// A map of coloured bands for the textured-disc tests: a pixel shown on the
// disc tells which band of the body lies under it.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Picture.h"

namespace graftest {

constexpr int BandMapWidth = 720, BandMapHeight = 360;  // half a degree a map pixel
constexpr double BandWidth = 30, BandHeight = 30;       // [degrees]

// The band of a longitude in [-180, 180) and latitude in [-90, 90]: twelve
// bands across, six down, each its own colour.
inline platform::Color BandColour(double longitude, double latitude) {
  const int column = std::clamp(int(std::floor((longitude + 180) / BandWidth)), 0, 11);
  const int row = std::clamp(int(std::floor((90 - latitude) / BandHeight)), 0, 5);
  return platform::MakeColor(20 + 20 * column, 40 + 40 * row, 200 - 15 * column);
}

inline platform::Picture BandMap() {
  platform::Picture map;
  map.Width = BandMapWidth;
  map.Height = BandMapHeight;
  for (int y = 0; y < BandMapHeight; ++y)
    for (int x = 0; x < BandMapWidth; ++x)
      map.Pixels.push_back(platform::ToRawPixel(BandColour(
          -180 + (x + 0.5) * 360.0 / BandMapWidth, 90 - (y + 0.5) * 180.0 / BandMapHeight)));
  return map;
}

}  // namespace graftest
