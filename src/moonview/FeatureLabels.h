// SPDX-License-Identifier: GPL-3.0-or-later
// Where the name of a feature marked on a disc stands: beside its cross,
// towards the disc centre, and wholly inside the disc, moved towards the
// centre where the limb leaves no room beside the cross.
#pragma once

#include <cstdint>

#include "platform/Canvas.h"

namespace sim {

// The left end and the bottom of the name (as DrawText takes them), for a
// cross at (x, y) on the disc of centre (cx, cy) and radius R [pixels].
platform::Point FeatureLabelPlace(std::int32_t cx, std::int32_t cy, std::int32_t R, std::int32_t x,
                                  std::int32_t y, std::int32_t textWidth, std::int32_t textHeight);

}  // namespace sim
