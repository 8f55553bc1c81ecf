// SPDX-License-Identifier: GPL-3.0-or-later
// The charts over the running picture: F2 lays the two libration charts
// over the middle of the screen (see Overlay.h). In a run they show the
// run's parameters with a marker at the current point of the orbit; in the
// real Moon's view the anomalistic month around the instant shown, the
// model's curves beside the ephemeris'.
#pragma once

#include <cstdint>

namespace sim {

constexpr std::int32_t OverlayMargin = 10;  // around the charts on a small screen [pixels]

void DrawChartOverlay();      // over the current screen; the run's state stays as it was
void DrawMoonChartOverlay();  // over the real Moon's view, for its instant

}  // namespace sim
