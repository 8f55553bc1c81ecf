// SPDX-License-Identifier: GPL-3.0-or-later
// The charts over the running picture: F2 lays the two libration charts
// over the middle of the screen (see Overlay.h). In a run they show the
// run's parameters with a marker at the current point of the orbit; in the
// real Moon's view the anomalistic month around the instant shown, the
// model's curves beside the ephemeris'. "s" over them saves them.
#pragma once

#include <cstdint>

namespace sim {

constexpr std::int32_t OverlayMargin = 10;  // around the charts on a small screen [pixels]

void DrawChartOverlay();      // over the current screen; the run's state stays as it was
void DrawMoonChartOverlay();  // over the real Moon's view, for its instant
// The same charts into files of their own in the working folder (the
// browser downloads them): libration-chart1.png and, where vector files
// can be written, libration-chart1.svg, numbered on as the snapshots are.
void SaveChartOverlay();
void SaveMoonChartOverlay();

}  // namespace sim
