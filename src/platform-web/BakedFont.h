// SPDX-License-Identifier: GPL-3.0-or-later
// The fonts of the program's screen as the desktop draws them, baked at
// build time: per font its cell height and per Windows-1252 byte from 32
// its advance and the runs of pixels its glyph sets. The browser draws text
// from these, never from a browser font, so that it sets the same pixels.
#pragma once

#include <cstdint>

namespace platform::baked {

constexpr int FirstByte = 32, ByteCount = 256 - FirstByte;

// Pixels left ... right - 1 of row dy, relative to the top-left corner of
// the text cell at the pen position.
struct Run {
  std::int16_t dy, left, right;
};

struct Glyph {
  std::int16_t advance;
  std::uint32_t firstRun;  // index into Font::runs
  std::uint16_t runCount;
};

struct Font {
  const char* name;
  int size;  // points
  bool bold;
  int height;           // ascent + descent
  int maxWidth;         // the widest glyph's advance
  const Glyph* glyphs;  // ByteCount of them
  const Run* runs;
};

extern const Font Fonts[];
extern const int FontCount;

}  // namespace platform::baked
