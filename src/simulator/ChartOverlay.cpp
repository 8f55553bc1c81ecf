// The charts over the running picture.
#include "simulator/ChartOverlay.h"

#include <algorithm>
#include <cmath>

#include "graphics/KernGraf.h"
#include "simulator/LibrationCharts.h"
#include "simulator/Simulation.h"

namespace sim {

void DrawChartOverlay() {
  const std::int32_t width = std::min(ChartFileWidth, Sim.MaxX + 1 - 2 * OverlayMargin);
  const std::int32_t height = std::min(ChartFileHeight, Sim.MaxY + 1 - 2 * OverlayMargin);
  const std::int32_t left = (Sim.MaxX + 1 - width) / 2, top = (Sim.MaxY + 1 - height) / 2;

  // The current point, before the model runs for the charts.
  const DiscReadouts now = ComputeDiscReadouts();
  Real turns = std::fmod(Sim.OrbitTime, Real(1));
  if (turns < 0) turns += 1;
  Real longitude = now.CentreLongitude / Degree;
  if (longitude > 180) longitude -= 360;

  const LibrationSeries series = ModelSeriesOfRun();
  LibrationCharts charts = ModelCharts(series, Sim.MoonMode);
  MarkCurrentPoint(charts, turns * series.PeriodDays, longitude, now.CentreLatitude / Degree);
  DrawLibrationCharts(*graf::Kern.DrawCanvas, left, top, left + width, top + height, charts);
}

}  // namespace sim
