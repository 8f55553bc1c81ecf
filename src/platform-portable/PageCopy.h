// SPDX-License-Identifier: GPL-3.0-or-later
// The page's copy of the screen: the canvas's pixels as red, green, blue
// and opaque alpha bytes. A frame that draws everything anew changes few
// pixels; only the tiles whose bytes differ from the copy are sent on.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/CanvasTypes.h"

namespace platform {

class PageCopy {
 public:
  // Brings the copy up to date with the areas of pixels (width x height,
  // row by row) and gives the rectangles of whole tiles (ChangedTiles'
  // size, clipped to the image) that now differ from what the page shows.
  // A new size starts from nothing shown: every area is then sent.
  std::vector<DirtyRect> Update(const RawPixel* pixels, int width, int height,
                                const std::vector<DirtyRect>& areas);
  const std::uint8_t* Bytes() const { return rgba_.data(); }

 private:
  std::vector<std::uint8_t> rgba_;
  int width_ = 0, height_ = 0;
};

}  // namespace platform
