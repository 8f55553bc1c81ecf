// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform-portable/PageCopy.h"

#include <algorithm>
#include <cstring>

#include "platform-portable/ChangedTiles.h"

namespace platform {

namespace {

constexpr int T = ChangedTiles::TileSize;

// One row's stretch in the page's byte order; true where it differed. One
// pass converts, compares and stores, four bytes as one word (little-endian
// memory), so the loop runs in vectors; a whole tile's width has a fixed count.
template <int Count>
bool CopyStretch(const RawPixel* __restrict from, std::uint8_t* __restrict to, int count) {
  if constexpr (Count > 0) count = Count;
  std::uint32_t differ = 0;
  for (int i = 0; i < count; ++i) {
    const RawPixel p = from[i];
    const std::uint32_t word =
        0xFF000000u | ((p >> 16) & 0xFFu) | (p & 0xFF00u) | ((p & 0xFFu) << 16);
    std::uint32_t old;
    std::memcpy(&old, to + 4 * i, 4);
    differ |= old ^ word;
    std::memcpy(to + 4 * i, &word, 4);
  }
  return differ != 0;
}

bool CopyStretch(const RawPixel* from, std::uint8_t* to, int count) {
  return count == T ? CopyStretch<T>(from, to, count) : CopyStretch<0>(from, to, count);
}

}  // namespace

std::vector<DirtyRect> PageCopy::Update(const RawPixel* pixels, int width, int height,
                                        const std::vector<DirtyRect>& areas) {
  const bool fresh = width != width_ || height != height_;
  if (fresh) {
    width_ = width, height_ = height;
    rgba_.assign(std::size_t(width) * height * 4, 255);
  }
  std::vector<DirtyRect> sent;
  std::vector<char> changed;
  for (const DirtyRect& a : areas) {
    // Band by band of tile rows, tile by tile across the area.
    for (int top = a.top; top < a.bottom;) {
      const int bottom = std::min((top / T + 1) * T, a.bottom);
      const int first = a.left / T, tiles = (a.right - 1) / T - first + 1;
      changed.assign(std::size_t(tiles), fresh);
      for (int y = top; y < bottom; ++y) {
        const RawPixel* row = pixels + std::size_t(y) * width;
        std::uint8_t* to = rgba_.data() + std::size_t(y) * width * 4;
        for (int t = 0; t < tiles; ++t) {
          const int left = std::max((first + t) * T, a.left);
          const int right = std::min((first + t + 1) * T, a.right);
          if (CopyStretch(row + left, to + std::size_t(left) * 4, right - left)) changed[t] = 1;
        }
      }
      for (int t = 0; t < tiles;) {
        if (!changed[t]) {
          ++t;
          continue;
        }
        const int from = t;
        while (t < tiles && changed[t]) ++t;
        AddTileRun(sent, {std::max((first + from) * T, a.left), top,
                          std::min((first + t) * T, a.right), bottom});
      }
      top = bottom;
    }
  }
  return sent;
}

}  // namespace platform
