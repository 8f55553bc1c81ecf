// SPDX-License-Identifier: GPL-3.0-or-later
// The real frame loop at the fastest pace the keys reach (2 ms a frame: 500
// frames a second asked for) in a 1920 x 1080 display window (offscreen),
// a Moon run from a parameter file, for a few seconds: the frames a second
// it shows and the process's CPU time per frame (the time reported), beside
// one full-canvas fill in the same run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>

#include "BenchScreen.h"
#include "RatioReporter.h"
#include "app/Program.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "options/Options.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "script/ScriptedRun.h"
#include "simulator/Simulation.h"

namespace {

using sim::Sim;

using benchtools::ScreenHeight;
using benchtools::ScreenWidth;
constexpr const char* FastestPace = "2";  // ms, as far as the up arrow halves the wait
constexpr double LoopMs = 4000;

double CpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

void BM_FullCanvasFill(benchmark::State& state) {
  benchtools::FillFullCanvas(state);
  Sim.RedrawAll = true;  // the run's picture again
}

void BM_FrameLoop(benchmark::State& state) {
  for (auto _ : state) {
    const std::int64_t frames0 = sim::FramesShown();
    const double cpu0 = CpuSeconds(), wall0 = platform::MonotonicMs();
    platform::RunEventLoopFor(LoopMs);
    const double wall = (platform::MonotonicMs() - wall0) / 1000, cpu = CpuSeconds() - cpu0;
    const double frames = double(sim::FramesShown() - frames0);
    if (frames <= 0) {
      state.SkipWithError("no frame was shown");
      return;
    }
    state.SetIterationTime(cpu / frames);
    state.counters["frames_per_s"] = frames / wall;
    state.counters["asked_per_s"] = 1000.0 / Sim.FrameDelay;
    state.counters["cpu_share"] = cpu / wall;
  }
}

BENCHMARK(BM_FullCanvasFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameLoop)->UseManualTime()->Iterations(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  benchtools::SetBenchScreen();
  benchmark::Initialize(&argc, argv);
  const std::filesystem::path parameters =
      std::filesystem::temp_directory_path() /
      ("libration-bench-loop-" + std::to_string(::getpid()) + ".txt");
  std::ofstream(parameters, std::ios::binary) << "m\n";  // the Moon's values
  std::string program = argv[0], run = "--run", pace = "--pace", ms = FastestPace,
              file = parameters.string();
  char* args[] = {program.data(), run.data(), pace.data(), ms.data(), file.data(), nullptr};
  int count = 5;
  sim::Options = sim::ParseOptions(count, args);
  platform::InitApplication(count, args);
  sim::StartModules();
  sim::EnterProgram();
  platform::RunEventLoopFor(500);  // the start and the first frames
  std::filesystem::remove(parameters);
  if (graf::ScreenMaxX() != ScreenWidth - 1 || graf::ScreenMaxY() != ScreenHeight - 1 ||
      !graf::Fenster.Started) {
    std::fprintf(stderr, "bench_loop: no run on a %d x %d screen\n", ScreenWidth, ScreenHeight);
    return 1;
  }
  // 15 % of a core at 500 frames a second is 300 us a frame, about 1.5 fills.
  benchtools::RatioReporter reporter("BM_FullCanvasFill", "one full-canvas fill",
                                     {{"BM_FrameLoop", 1.5}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
