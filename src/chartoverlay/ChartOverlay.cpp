// SPDX-License-Identifier: GPL-3.0-or-later
// The charts over the running picture.
#include "chartoverlay/ChartOverlay.h"

#include <algorithm>

#include "graphics/KernGraf.h"
#include "librationcharts/LibrationCharts.h"
#include "librationcharts/MoonCharts.h"
#include "math/Mathe.h"
#include "moonview/MoonView.h"
#include "simulator/Simulation.h"

namespace sim {

namespace {

// Both charts in the middle of the screen, at most the size of a file's.
void DrawCentred(const LibrationCharts& charts) {
  const std::int32_t screenWidth = graf::ScreenMaxX() + 1, screenHeight = graf::ScreenMaxY() + 1;
  const std::int32_t width = std::min(ChartFileWidth, screenWidth - 2 * OverlayMargin);
  const std::int32_t height = std::min(ChartFileHeight, screenHeight - 2 * OverlayMargin);
  const std::int32_t left = (screenWidth - width) / 2, top = (screenHeight - height) / 2;
  DrawLibrationCharts(*graf::Kern.DrawCanvas, left, top, left + width, top + height, charts);
}

}  // namespace

void DrawChartOverlay() {
  // The current point, before the model runs for the charts.
  const DiscReadouts now = ComputeDiscReadouts();
  const Real turns = mathe::FoldPositive(Sim.OrbitTime, Real(1));
  const Real longitude = LongitudeLibrationDegrees(now);

  const LibrationSeries series =
      ModelSeriesFor(Sim.MoonMode, Sim.Eccentricity, Sim.AxisTilt, Sim.PoleAwayAnomaly);
  LibrationCharts charts = ModelCharts(series, Sim.MoonMode);
  MarkCurrentPoint(charts, turns * series.PeriodDays, longitude, now.CentreLatitude / Degree);
  DrawCentred(charts);
}

void DrawMoonChartOverlay() {
  DrawCentred(RealMoonMonthCharts(MoonView.At, MoonView.HasPlace ? &MoonView.Place : nullptr));
}

}  // namespace sim
