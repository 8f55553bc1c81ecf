// SPDX-License-Identifier: GPL-3.0-or-later
// The textured disc the benchmarks of both platforms draw: radius 400 in
// the middle of a 1920 x 1080 canvas, a 2048 x 1024 map (the size of the
// common Moon maps) with a pattern that changes from pixel to pixel, the
// Moon turned a little and gibbous.
#pragma once

#include <cstddef>

#include "graphics/TexturedDisc.h"
#include "platform/Picture.h"

namespace benchtools {

constexpr double DiscRadius = 400;

inline platform::Picture PatternMap() {
  platform::Picture map;
  map.Width = 2048;
  map.Height = 1024;
  map.Pixels.resize(std::size_t(map.Width) * map.Height);
  for (int y = 0; y < map.Height; ++y)
    for (int x = 0; x < map.Width; ++x)
      map.Pixels[std::size_t(y) * map.Width + x] =
          platform::ToRawPixel(platform::MakeColor(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
  return map;
}

inline graf::TexturedDisc PatternDisc(int canvasWidth, int canvasHeight, bool lit) {
  constexpr double Degree = 3.14159265358979323846 / 180;
  graf::TexturedDisc disc;
  disc.CentreX = canvasWidth / 2 - 0.5;
  disc.CentreY = canvasHeight / 2 - 0.5;
  disc.Radius = DiscRadius;
  disc.DiscToBody = graf::DiscToBody(5 * Degree, -4 * Degree, 20 * Degree);
  disc.Lit = lit;
  disc.Sun = graf::BodyDirection(70 * Degree, 1 * Degree);  // a gibbous Moon
  return disc;
}

}  // namespace benchtools
