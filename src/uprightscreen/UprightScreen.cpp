// SPDX-License-Identifier: GPL-3.0-or-later
// The upright screen's parts, one below the other.
#include "uprightscreen/UprightScreen.h"

#include <algorithm>

#include "graphics/Rounding.h"

namespace upright {

namespace {

constexpr std::int32_t Side = 5;  // the north view's box from the left and right edges [pixels]
constexpr std::int32_t Gap = 4;   // around the live disc's panel [pixels]
constexpr Real Margin = 0.1L;     // the box above and below the orbit [semi-major axes]
constexpr std::int32_t LeastScale = 8;       // pixels per semi-major axis on the smallest windows
constexpr std::int32_t LeastDiscRadius = 8;  // a smaller panel is none [pixels]

// The read-outs one below the other: the labels' ends under each other and
// the values after them if that fits, else the same without the labels'
// leading blanks; else the labels at the left and the values at the right
// edge, a value in a row of its own below a label too long for both, a
// label wider than the screen broken in two rows.
// The number of rows.
std::int32_t PlaceReadouts(const Input& in, Screen& s) {
  const std::int32_t width = in.MaxX + 1;
  std::int32_t full = 0, trimmed = 0;
  for (const ReadoutText& r : in.Readouts) {
    full = std::max(full, r.Width);
    trimmed = std::max(trimmed, r.TrimmedWidth);
  }
  const bool asTheyAre = full + in.ValueWidth <= width;
  const bool aligned = asTheyAre || trimmed + in.ValueWidth <= width;
  const std::int32_t end = asTheyAre ? full : trimmed;
  std::int32_t row = 0;
  for (std::int32_t i = 0; i < ReadoutCount; ++i) {
    const ReadoutText& r = in.Readouts[i];
    ReadoutPlace& p = s.Readouts[i];
    p.Y = ++row;  // in rows for now
    p.Trim = asTheyAre ? 0 : r.LeadingSpaces;
    if (aligned) {
      p.X = end - (asTheyAre ? r.Width : r.TrimmedWidth);
      p.ValueX = end;
    } else {
      p.ValueX = std::max(width - in.ValueWidth, 0);
      std::int32_t lastRow = r.TrimmedWidth;
      if (r.TrimmedWidth > width && r.Break > 0) {
        p.Break = r.Break;
        p.TailY = ++row;
        lastRow = r.TailWidth;
      }
      if (lastRow > p.ValueX) ++row;
    }
    p.ValueY = row;
  }
  return row;
}

// The parts below the key lines for the scale s; the live disc's panel's height.
std::int32_t Stack(const Input& in, std::int32_t rows, std::int32_t scale, Screen& s) {
  const std::int32_t ch = in.CharHeight;
  // The body and its axis sticks reach two body radii past the orbit.
  const std::int32_t reach = 2 * in.BodyRadius + 2;
  const std::int32_t inner = graf::RoundToInt(Margin * scale);
  s.PixelsPerUnit = scale;
  s.ViewLeft = Side;
  s.ViewRight = in.MaxX - Side;
  s.ViewTop = in.KeyLines * ch + 2 + std::max(reach - inner, 0);
  s.ViewBottom = s.ViewTop + graf::RoundToInt(2 * (1 + Margin) * scale);
  // The first separator below the sticks' lowest reach.
  s.NorthViewBottom = std::max(s.ViewBottom, s.ViewBottom - inner + reach - 19);
  // The edge view's label in a row of its own where the central body, near
  // the screen's middle, could cover it.
  if (in.EdgeLabelWidth + 2 * in.CentralRadius > (in.MaxX + 1) / 2) {
    const std::int32_t edgeReach = std::max(in.CentralRadius, 2 * in.BodyRadius) + 2;
    s.EdgeViewY = s.NorthViewBottom + 25 + ch + 2 + edgeReach;
    s.LowerSeparatorY = s.EdgeViewY + edgeReach;
  } else {
    s.LowerSeparatorY = s.NorthViewBottom + 2 * in.CentralRadius + 40;
    s.EdgeViewY = (s.NorthViewBottom + 20 + s.LowerSeparatorY) / 2;
  }
  const std::int32_t readoutTop = s.LowerSeparatorY + 2;
  const std::int32_t discTop = readoutTop + rows * ch + Gap;
  const std::int32_t discHeight = in.MaxY - Gap - discTop + 1;
  const std::int32_t discWidth = in.MaxX + 1 - 2 * Gap;
  s.DiscRadius = (std::min(discWidth, discHeight) - 2) / 2;
  if (s.DiscRadius < LeastDiscRadius) s.DiscRadius = 0;
  s.DiscCentreX = in.MaxX / 2;
  s.DiscCentreY = discTop + discHeight / 2;
  return discHeight;
}

}  // namespace

bool IsUpright(std::int32_t maxX, std::int32_t maxY) {
  return maxY > maxX;
}

Screen LayOutUpright(const Input& in) {
  Screen s;
  const std::int32_t rows = PlaceReadouts(in, s);
  // As wide as the window allows, narrower while the live disc would be
  // less than two thirds of the orbit's width across; where that leaves the
  // body no room round the central body, the orbit first and the disc what
  // is left.
  const std::int32_t widest = (in.MaxX + 1 - 2 * Side - 2 * (2 * in.BodyRadius + 2)) / 2;
  const std::int32_t discWidth = in.MaxX + 1 - 2 * Gap;
  const std::int32_t roomy = 2 * (in.CentralRadius + in.BodyRadius);
  const auto largest = [&](auto discWanted) {
    std::int32_t scale = std::max(widest, LeastScale);
    while (scale > LeastScale && Stack(in, rows, scale, s) < discWanted(scale)) --scale;
    return scale;
  };
  std::int32_t scale =
      largest([&](std::int32_t scale) { return std::min(discWidth, 4 * scale / 3); });
  if (scale < std::min(roomy, widest)) scale = largest([](std::int32_t) { return 0; });
  Stack(in, rows, scale, s);
  const std::int32_t readoutTop = s.LowerSeparatorY + 2;
  for (ReadoutPlace& p : s.Readouts) {
    p.Y = readoutTop + p.Y * in.CharHeight;
    if (p.Break > 0) p.TailY = readoutTop + p.TailY * in.CharHeight;
    p.ValueY = readoutTop + p.ValueY * in.CharHeight;
  }
  return s;
}

}  // namespace upright
