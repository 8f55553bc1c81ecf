// SPDX-License-Identifier: GPL-3.0-or-later
// The read-out table for one million sub-steps (--steps 1000 --frames 1000)
// beside one million Kepler solves as the orbit step makes them, in the same
// run: the table may cost at most three times the solves.
#include <benchmark/benchmark.h>

#include <ostream>

#include "CountingBuffer.h"
#include "RatioReporter.h"
#include "model/Orbit.h"
#include "model/ParameterSets.h"
#include "tools/Table.h"

namespace {

using benchtools::CountingBuffer;

constexpr int SubSteps = 1000000;

// The Moon defaults, as a parameter file with only the line m gives them.
sim::Parameters MoonDefaults() {
  sim::Parameters moon;
  moon.MoonMode = true;
  moon.Eccentricity = sim::MoonSet.Eccentricity;
  moon.AxisTilt = sim::MoonSet.AxisTilt;
  moon.PoleAwayAnomaly = sim::MoonSet.PoleAwayAnomaly;
  return moon;
}

void BM_KeplerSolves(benchmark::State& state) {
  sim::OrbitState orbit;
  orbit.Eccentricity = MoonDefaults().Eccentricity;
  for (auto _ : state) {
    orbit.EccentricAnomaly = 0;
    for (int i = 1; i <= SubSteps; ++i) {
      orbit.MeanAnomaly = 2 * sim::Pi * (i * 0.001L);
      sim::SolveKepler(orbit);
    }
    benchmark::DoNotOptimize(orbit.EccentricAnomaly);
  }
}

void BM_Table(benchmark::State& state) {
  sim::OptionsState options;
  options.Frames = 1000;
  options.Steps = 1000;
  const sim::Parameters moon = MoonDefaults();
  CountingBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) sim::WriteTable(options, moon, out);
  state.counters["bytes"] = double(buffer.Written()) / double(state.iterations());
}

BENCHMARK(BM_KeplerSolves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Table)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchtools::RatioReporter reporter("BM_KeplerSolves", "one million Kepler solves",
                                     {{"BM_Table", 3}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
