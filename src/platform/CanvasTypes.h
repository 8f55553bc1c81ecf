// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's value types, which both backends and their portable
// rasterisers share: colours, raw pixels, points, pen and brush styles and
// the dirty rectangle.
#pragma once

#include <cstdint>

namespace platform {

using Color = std::uint32_t;  // 0x00BBGGRR: red in the low byte

constexpr Color MakeColor(int r, int g, int b) {
  return Color(r) | Color(g) << 8 | Color(b) << 16;
}
constexpr int RedOf(Color c) {
  return int(c & 0xFF);
}
constexpr int GreenOf(Color c) {
  return int(c >> 8 & 0xFF);
}
constexpr int BlueOf(Color c) {
  return int(c >> 16 & 0xFF);
}

// A pixel in the image's own 32-bit format, 0xFFRRGGBB, for drawing
// functions that compute every pixel of an area themselves.
using RawPixel = std::uint32_t;

constexpr RawPixel ToRawPixel(Color c) {
  return 0xFF000000u | RawPixel(RedOf(c)) << 16 | RawPixel(GreenOf(c)) << 8 | RawPixel(BlueOf(c));
}
constexpr Color FromRawPixel(RawPixel p) {
  return MakeColor(int(p >> 16 & 0xFF), int(p >> 8 & 0xFF), int(p & 0xFF));
}

struct Point {
  std::int32_t x = 0;
  std::int32_t y = 0;
};

enum class PenStyle { Solid, Clear };
enum class BrushStyle { Solid, Clear };

// Smallest rectangle holding every pixel changed since the last Take
// (left, top inclusive; right, bottom exclusive). Empty when nothing changed.
struct DirtyRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool Empty() const { return right <= left || bottom <= top; }
};

}  // namespace platform
