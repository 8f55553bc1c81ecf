// SPDX-License-Identifier: GPL-3.0-or-later
// The upright screen's read-outs on the canvas: their labels' widths for
// the layout, and each drawn where the layout placed it.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "uprightscreen/UprightScreen.h"

namespace upright {

// The labels' widths and breaks for a screen `width` pixels wide, and the
// widest value of the form FormatAngle gives.
std::array<ReadoutText, ReadoutCount> MeasureReadouts(
    const std::array<std::string, ReadoutCount>& labels, std::int32_t width,
    std::int32_t& valueWidth);

// The label (from p.Trim on, broken where p says) and the value with its
// degree sign in White.
void DrawReadout(const ReadoutPlace& p, const std::string& label, const std::string& value);
void DrawValue(const ReadoutPlace& p, const std::string& value);  // the value alone

}  // namespace upright
