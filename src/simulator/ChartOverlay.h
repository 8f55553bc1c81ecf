// The charts over the running picture: F2 lays the two libration charts of
// the run's parameters over the middle of the screen (see Overlay.h), with
// a marker at the current point of the orbit.
#pragma once

#include <cstdint>

namespace sim {

constexpr std::int32_t OverlayMargin = 10;  // around the charts on a small screen [pixels]

void DrawChartOverlay();  // over the current screen; the run's state stays as it was

}  // namespace sim
