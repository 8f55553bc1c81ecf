// SPDX-License-Identifier: GPL-3.0-or-later
// The browser backend's image: 32-bit pixels in the canvas's raw format
// (0xFFRRGGBB), row by row from the top, without padding.
#pragma once

#include <vector>

#include "platform/Canvas.h"

namespace platform {

struct PixelImage {
  int width = 0, height = 0;
  std::vector<RawPixel> pixels;

  PixelImage() = default;
  PixelImage(int w, int h, RawPixel fill)
      : width(w), height(h), pixels(std::size_t(w) * std::size_t(h), fill) {}
};

}  // namespace platform
