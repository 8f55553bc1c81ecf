// SPDX-License-Identifier: GPL-3.0-or-later
// Where the name of a feature marked on a disc stands: beside its cross,
// towards the disc centre, and wholly inside the disc, moved towards the
// centre where the limb leaves no room beside the cross, and off the names
// placed before it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/Canvas.h"

namespace sim {

// The left end and the bottom of the name (as DrawText takes them), for a
// cross at (x, y) on the disc of centre (cx, cy) and radius R [pixels].
platform::Point FeatureLabelPlace(std::int32_t cx, std::int32_t cy, std::int32_t R, std::int32_t x,
                                  std::int32_t y, std::int32_t textWidth, std::int32_t textHeight);

// A name's rectangle [pixels]: left and top included, right and bottom not.
struct LabelBox {
  std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;
};
LabelBox LabelBoxAt(platform::Point place, std::int32_t textWidth, std::int32_t textHeight);

// As FeatureLabelPlace where that box lies inside the disc and off every
// placed one; else the nearest such place up or down the disc in steps of
// half a line (up to three lines); none where no place is free: the name is
// left out.
std::optional<platform::Point> FreeFeatureLabelPlace(std::int32_t cx, std::int32_t cy,
                                                     std::int32_t R, std::int32_t x, std::int32_t y,
                                                     std::int32_t textWidth,
                                                     std::int32_t textHeight,
                                                     std::span<const LabelBox> placed);

}  // namespace sim
