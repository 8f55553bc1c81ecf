// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform-portable/ChangedTiles.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

// Keeps a raster image's changes in two forms, a bounding box in pixels and a grid of flags for
// square tiles. Touch marks both; TouchLineTiles marks tiles only, so its caller must also give
// the line's box to TouchBox, since TakeAreas returns nothing while the box is empty. Take clears
// both forms, and TakeAreas ends with it once the flags are turned into rectangles. Rectangles
// must be clipped to the image before they reach the grid, which is indexed without checks.
DirtyRect ClipToImage(long long left, long long top, long long right, long long bottom, int width,
                      int height) {
  left = std::max(left, 0LL);
  top = std::max(top, 0LL);
  right = std::min(right, (long long)width);
  bottom = std::min(bottom, (long long)height);
  if (right <= left || bottom <= top) return {};
  return {int(left), int(top), int(right), int(bottom)};
}

DirtyRect BoundsOfPoints(const Point* points, int count, int width, int height) {
  long long l = points[0].x, t = points[0].y, r = l, b = t;
  for (int i = 1; i < count; ++i) {
    l = std::min<long long>(l, points[i].x);
    t = std::min<long long>(t, points[i].y);
    r = std::max<long long>(r, points[i].x);
    b = std::max<long long>(b, points[i].y);
  }
  // Points are pixels that belong to the box, so the half-open edges lie one further: x from 3 to
  // 7 gives left 3, right 8. In 64 bits the + 1 cannot overflow.
  return ClipToImage(l, t, r + 1, b + 1, width, height);
}

void ChangedTiles::Touch(const DirtyRect& r, int width, int height) {
  if (r.Empty()) return;
  TouchTiles(r, width, height);
  TouchBox(r);
}

void ChangedTiles::TouchBox(const DirtyRect& r) {
  if (r.Empty()) return;
  if (box_.Empty()) {
    box_ = r;
    return;
  }
  box_.left = std::min(box_.left, r.left);
  box_.top = std::min(box_.top, r.top);
  box_.right = std::max(box_.right, r.right);
  box_.bottom = std::max(box_.bottom, r.bottom);
}

void ChangedTiles::TouchTiles(const DirtyRect& r, int width, int height) {
  const int across = (width + TileSize - 1) / TileSize;
  const int down = (height + TileSize - 1) / TileSize;
  // Tile counts are compared, not pixels: going from 60 to 64 wide keeps two tiles across and
  // their marks, while 65 needs three and starts with none marked.
  if (across != tilesX_ || down != tilesY_) {
    tilesX_ = across, tilesY_ = down;
    tiles_.assign(std::size_t(tilesX_) * tilesY_, 0);
  }
  // The last pixel inside is right - 1: left 30, right 64 marks tiles 0 and 1, not 2.
  const int x0 = r.left / TileSize, x1 = (r.right - 1) / TileSize;
  for (int ty = r.top / TileSize; ty <= (r.bottom - 1) / TileSize; ++ty)
    std::fill_n(tiles_.begin() + std::ptrdiff_t(ty) * tilesX_ + x0, x1 - x0 + 1, 1);
}

// A line's pixels lie within half a pixel of the straight line from a to
// b: boxes around short pieces of it, widened by two pixels, hold them.
void ChangedTiles::TouchLineTiles(Point a, Point b, int width, int height) {
  constexpr long long kPiece = TileSize, kMostPieces = 128, kMargin = 2;
  const long long dx = (long long)b.x - a.x, dy = (long long)b.y - a.y;
  const long long pieces =
      std::clamp(std::max(std::llabs(dx), std::llabs(dy)) / kPiece, 1LL, kMostPieces);
  long long px = a.x, py = a.y;
  for (long long k = 1; k <= pieces; ++k) {
    // Measured from a each time, so rounding does not add up and the last piece ends exactly at b.
    const long long qx = a.x + dx * k / pieces, qy = a.y + dy * k / pieces;
    const DirtyRect piece =
        ClipToImage(std::min(px, qx) - kMargin, std::min(py, qy) - kMargin,
                    std::max(px, qx) + 1 + kMargin, std::max(py, qy) + 1 + kMargin, width, height);
    if (!piece.Empty()) TouchTiles(piece, width, height);
    px = qx, py = qy;
  }
}

DirtyRect ChangedTiles::Take() {
  const DirtyRect taken = box_;
  box_ = {};
  std::fill(tiles_.begin(), tiles_.end(), 0);
  return taken;
}

std::vector<DirtyRect> ChangedTiles::TakeAreas(int width, int height) {
  std::vector<DirtyRect> areas;
  if (box_.Empty()) return areas;
  constexpr int T = TileSize;
  for (int ty = 0; ty < tilesY_; ++ty) {
    const std::uint8_t* row = tiles_.data() + std::size_t(ty) * tilesX_;
    for (int tx = 0; tx < tilesX_;) {
      if (!row[tx]) {
        ++tx;
        continue;
      }
      const int from = tx;
      while (tx < tilesX_ && row[tx]) ++tx;
      // Edge tiles are cut to the image: at width 100 the fourth tile ends at 100, not 128.
      AddTileRun(areas,
                 {from * T, ty * T, std::min(tx * T, width), std::min((ty + 1) * T, height)});
    }
  }
  Take();
  return areas;
}

void AddTileRun(std::vector<DirtyRect>& areas, const DirtyRect& run) {
  const auto above = std::find_if(areas.begin(), areas.end(), [&](const DirtyRect& a) {
    return a.left == run.left && a.right == run.right && a.bottom == run.top;
  });
  if (above != areas.end())
    above->bottom = run.bottom;
  else
    areas.push_back(run);
}

}  // namespace platform
