// SPDX-License-Identifier: GPL-3.0-or-later
// What a raster canvas changed since it was last presented: the box around
// every changed pixel, and the same as tiles of TileSize square pixels, so
// that a presenter repaints a few rectangles of whole tiles instead of the
// box around a line or around things far apart.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/CanvasTypes.h"

namespace platform {

class ChangedTiles {
 public:
  static constexpr int TileSize = 32;

  // r (half-open) lies inside the width x height image; empty r: nothing.
  void Touch(const DirtyRect& r, int width, int height);
  void TouchBox(const DirtyRect& r);  // the box only, no tiles
  // The tiles a line from a to b set pixels in, clipped to the image; the
  // box around the line is the caller's.
  void TouchLineTiles(Point a, Point b, int width, int height);

  DirtyRect Take();  // the box; both forgotten
  bool HasChanges() const { return !box_.Empty(); }
  std::vector<DirtyRect> TakeAreas(int width, int height);  // the tiles as rectangles

 private:
  void TouchTiles(const DirtyRect& r, int width, int height);

  DirtyRect box_;
  std::vector<std::uint8_t> tiles_;  // row by row; sized to the image on first use
  int tilesX_ = 0, tilesY_ = 0;
};

// The part of a half-open rectangle inside a width x height image.
DirtyRect ClipToImage(long long left, long long top, long long right, long long bottom, int width,
                      int height);
// The box of count points (count > 0), as pixels, clipped to a width x height image.
DirtyRect BoundsOfPoints(const Point* points, int count, int width, int height);
// Adds a run of tiles in a row to areas taken row by row from the top: an
// area of the same columns ending where the run begins grows down over it.
void AddTileRun(std::vector<DirtyRect>& areas, const DirtyRect& run);

}  // namespace platform
