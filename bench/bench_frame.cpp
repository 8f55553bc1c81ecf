// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's frames on a 1920 x 1080 display window (offscreen), each
// beside its floor, one full-canvas fill, in the same run: a stepping frame
// of 4 sub-steps without its wait (target at most 0.10 fills), a full redraw
// (at most 2.5), the disc with a 1000-point loop (at most 1.5) and a stepping
// frame with the live disc beside the views (--disc, at most 2.0: the disc
// drawing again, at the panel's larger size).
#include <benchmark/benchmark.h>

#include <memory>

#include "BenchScreen.h"
#include "MoonRun.h"
#include "RatioReporter.h"
#include "graphics/KernGraf.h"
#include "graphics/Rounding.h"
#include "livedisc/LiveDisc.h"
#include "simulator/Disc.h"
#include "simulator/Simulation.h"
#include "simulator/Views.h"

namespace {

using benchtools::StartMoonRun;
using sim::Sim;

using benchtools::ScreenHeight;
using benchtools::ScreenWidth;

void BM_FullCanvasFill(benchmark::State& state) {
  benchtools::FillFullCanvas(state);
}

void BM_SteppingFrame(benchmark::State& state) {
  StartMoonRun();
  for (auto _ : state) benchtools::StepMoonFrame();
  state.counters["sub_steps"] = Sim.StepsPerFrame;
}

void BM_FullRedraw(benchmark::State& state) {
  StartMoonRun();
  for (auto _ : state) {
    Sim.RedrawAll = true;
    sim::AdvanceOrbit();
  }
}

void BM_DrawDisc(benchmark::State& state) {
  StartMoonRun();
  while (Sim.LoopCount < sim::LoopCapacity) benchtools::StepMoonFrame();
  const std::int32_t radius = graf::RoundToInt(Sim.ApparentRadius / 3);
  for (auto _ : state) sim::DrawDisc(Sim.DiscX, Sim.DiscY, radius);
  state.counters["loop_points"] = Sim.LoopCount;
  state.counters["radius_px"] = radius;
}

void BM_SteppingFrameWithLiveDisc(benchmark::State& state) {
  StartMoonRun();
  while (Sim.LoopCount < sim::LoopCapacity) benchtools::StepMoonFrame();
  sim::ShowLiveDisc(true);
  for (auto _ : state) {
    benchtools::StepMoonFrame();
    sim::DrawLiveDisc();
  }
  state.counters["radius_px"] = sim::LiveDiscPanel().Radius;
}

BENCHMARK(BM_FullCanvasFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteppingFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FullRedraw)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawDisc)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SteppingFrameWithLiveDisc)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!benchtools::OpenBenchScreen(argc, argv, "bench_frame")) return 1;
  benchtools::RatioReporter reporter("BM_FullCanvasFill", "one full-canvas fill",
                                     {{"BM_SteppingFrame", 0.10},
                                      {"BM_FullRedraw", 2.5},
                                      {"BM_DrawDisc", 1.5},
                                      {"BM_SteppingFrameWithLiveDisc", 2.0}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
