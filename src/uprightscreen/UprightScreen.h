// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation's screen on an upright window (taller than wide), where
// the parts that stand side by side on a wide one do not fit: from the top
// the key lines (wrapped), the view from the north as wide as the window
// allows, the view from the edge, the read-outs one below the other, and
// the live disc's panel below them. Only sizes, apart from any state.
#pragma once

#include <array>
#include <cstdint>

#include "math/Mathe.h"

namespace upright {

// The read-outs in their rows, top to bottom.
enum Readout : std::int32_t {
  MeanAnomaly,
  TrueAnomaly,
  PositionAngle,
  CentreLongitude,
  CentreLatitude,
  TotalLibration,
  ReadoutCount
};

// A read-out's label [pixels].
struct ReadoutText {
  std::int32_t Width = 0;          // the label as it is
  std::int32_t LeadingSpaces = 0;  // characters of blanks it starts with
  std::int32_t TrimmedWidth = 0;   // the label without them
  // Without them and wider than the screen: the characters before the last
  // blank that leaves a first row narrow enough (0: none does), and the
  // width of what follows that blank.
  std::int32_t Break = 0, TailWidth = 0;
};

struct Input {
  std::int32_t MaxX = 0, MaxY = 0, CharHeight = 0;
  std::int32_t KeyLines = 0;  // the key lines wrapped to the width
  std::int32_t CentralRadius = 0, BodyRadius = 0;
  std::array<ReadoutText, ReadoutCount> Readouts{};
  std::int32_t ValueWidth = 0;      // the widest value with its degree sign
  std::int32_t EdgeLabelWidth = 0;  // the edge view's label
};

// The label from Trim characters on, its left end at X, its bottom at Y;
// broken (Break > 0) after Break of those characters, the rest after the
// blank there in the row with its bottom at TailY; the value's left end
// at ValueX, its bottom at ValueY.
struct ReadoutPlace {
  std::int32_t X = 0, Y = 0, Trim = 0, Break = 0, TailY = 0, ValueX = 0, ValueY = 0;
};

struct Screen {
  // The north view's box and its scale: the orbit's semi-major axis in pixels,
  // the world window centred on the box's centre.
  std::int32_t ViewLeft = 0, ViewRight = 0, ViewTop = 0, ViewBottom = 0;
  Real PixelsPerUnit = 0;
  // As on a wide screen: the first separator 20 pixels below NorthViewBottom
  // with the edge view's label below it, the edge view's centre line between
  // it and the second separator; below the label where that is long.
  std::int32_t NorthViewBottom = 0, EdgeViewY = 0, LowerSeparatorY = 0;
  std::array<ReadoutPlace, ReadoutCount> Readouts{};
  // The live disc's panel, where the disc view ("z") stands too; radius 0: no room.
  std::int32_t DiscCentreX = 0, DiscCentreY = 0, DiscRadius = 0;
};

bool IsUpright(std::int32_t maxX, std::int32_t maxY);
Screen LayOutUpright(const Input& in);

}  // namespace upright
