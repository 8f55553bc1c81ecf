// The charts over the running picture: F2 draws the two libration charts
// of the run's parameters over the middle of the screen, with a marker at
// the current point of the orbit; the next key puts back the pixels that
// were under them, and the run goes on from where it stood.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/Bitmap.h"

namespace sim {

struct ChartOverlayState {
  bool Shown = false;
  std::int32_t Left = 0, Top = 0;         // of the charts on the screen [pixels]
  std::unique_ptr<platform::Bitmap> Under;  // the screen they cover
};

extern ChartOverlayState ChartOverlay;

constexpr std::int32_t KeyCharts = 2;      // F2
constexpr std::int32_t OverlayMargin = 10;  // around the charts on a small screen [pixels]

// The control loop's share: F2 first in the key queue shows the charts, the
// next key while they are shown takes them away. True when it used the tick.
bool StepChartOverlay();
void ShowChartOverlay();
void HideChartOverlay();

}  // namespace sim
