// The charts over the running picture.
#include "simulator/ChartOverlay.h"

#include <algorithm>
#include <cmath>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "simulator/LibrationCharts.h"
#include "simulator/Simulation.h"

namespace sim {

ChartOverlayState ChartOverlay;

bool StepChartOverlay() {
  if (ChartOverlay.Shown) {
    if (!graf::KeyWaiting()) return true;
    graf::NextKey();  // it only ends the charts
    HideChartOverlay();
    return true;
  }
  if (!graf::KeyWaiting() || graf::Fenster.KeyBuffer.front() != KeyCharts) return false;
  graf::NextKey();
  ShowChartOverlay();
  return true;
}

void ShowChartOverlay() {
  platform::Canvas& screen = *graf::Kern.DrawCanvas;
  const std::int32_t width = std::min(ChartFileWidth, Sim.MaxX + 1 - 2 * OverlayMargin);
  const std::int32_t height = std::min(ChartFileHeight, Sim.MaxY + 1 - 2 * OverlayMargin);
  ChartOverlay.Left = (Sim.MaxX + 1 - width) / 2;
  ChartOverlay.Top = (Sim.MaxY + 1 - height) / 2;

  // The current point before the model runs for the charts.
  const DiscReadouts now = ComputeDiscReadouts();
  Real turns = std::fmod(Sim.OrbitTime, Real(1));
  if (turns < 0) turns += 1;
  Real longitude = now.CentreLongitude / Degree;
  if (longitude > 180) longitude -= 360;

  const LibrationSeries series = ModelSeriesOfRun();
  LibrationCharts charts = ModelCharts(series, Sim.MoonMode);
  MarkCurrentPoint(charts, turns * series.PeriodDays, longitude, now.CentreLatitude / Degree);

  ChartOverlay.Under = std::make_unique<platform::Bitmap>();
  ChartOverlay.Under->SetSize(width, height);
  ChartOverlay.Under->GetCanvas().CopyRect(0, 0, screen, ChartOverlay.Left, ChartOverlay.Top,
                                           width, height);
  DrawLibrationCharts(screen, ChartOverlay.Left, ChartOverlay.Top, ChartOverlay.Left + width,
                      ChartOverlay.Top + height, charts);
  ChartOverlay.Shown = true;
}

void HideChartOverlay() {
  if (ChartOverlay.Under)
    platform::DrawBitmap(*graf::Kern.DrawCanvas, ChartOverlay.Left, ChartOverlay.Top,
                         *ChartOverlay.Under);
  ChartOverlay = ChartOverlayState{};
}

}  // namespace sim
