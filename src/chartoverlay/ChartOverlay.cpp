// SPDX-License-Identifier: GPL-3.0-or-later
// The charts over the running picture.
#include "chartoverlay/ChartOverlay.h"

#include <algorithm>

#include "ephem/Time.h"
#include "graphics/KernGraf.h"
#include "librationcharts/LibrationCharts.h"
#include "librationcharts/MoonCharts.h"
#include "math/Mathe.h"
#include "moonview/MoonView.h"
#include "platform/Application.h"
#include "platform/PictureFile.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "simulator/Simulation.h"
#include "tools/ChartTool.h"
#include "view/Snapshot.h"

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

// The charts as PNG and, where it can be written, as SVG, under the next
// number free for both; a file that cannot be written is said, and the run goes on.
void SaveCharts(const LibrationCharts& charts, const std::string& title) {
  const std::string base = graf::Kern.ProgramName + "-chart";
  const bool svg = platform::SvgFilesWritable();
  std::int32_t number = 1;
  for (;;) {
    number = view::FreeSnapshotNumber(base, ".png", number);
    if (!svg || !platform::NameInUse(base + std::to_string(number) + ".svg")) break;
    ++number;
  }
  const std::string name = base + std::to_string(number);
  try {
    WriteChartFile(name + ".png", ChartFileType::Png, title, charts);
    if (svg) WriteChartFile(name + ".svg", ChartFileType::Svg, title, charts);
  } catch (const platform::Error& e) {
    platform::ReportError(e.what());
  }
}

LibrationCharts ModelChartsNow() {
  // The current point, before the model runs for the charts.
  const DiscReadouts now = ComputeDiscReadouts(Sim);
  const Real turns = mathe::FoldPositive(Sim.OrbitTime, Real(1));
  const Real longitude = LongitudeLibrationDegrees(now);

  const LibrationSeries series =
      ModelSeriesFor(Sim.MoonMode, Sim.Eccentricity, Sim.AxisTilt, Sim.PoleAwayAnomaly);
  LibrationCharts charts = ModelCharts(series, Sim.MoonMode);
  MarkCurrentPoint(charts, turns * series.PeriodDays, longitude, now.CentreLatitude / Degree);
  return charts;
}

LibrationCharts MoonChartsNow() {
  return RealMoonMonthCharts(MoonView.At, MoonView.HasPlace ? &MoonView.Place : nullptr);
}

}  // namespace

void DrawChartOverlay() {
  DrawCentred(ModelChartsNow());
}

void DrawMoonChartOverlay() {
  DrawCentred(MoonChartsNow());
}

void SaveChartOverlay() {
  SaveCharts(ModelChartsNow(),
             Sim.MoonMode ? platform::TrScreen("ChartTool", "Libration des Modells: Mond")
                          : platform::TrScreen("ChartTool", "Libration des Modells: Erde"));
}

void SaveMoonChartOverlay() {
  SaveCharts(
      MoonChartsNow(),
      platform::Arg(platform::TrScreen("ChartOverlay", "Libration des wirklichen Mondes um %1"),
                    {ephem::FormatInstant(MoonView.At)}));
}

}  // namespace sim
