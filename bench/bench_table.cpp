// The read-out table for one million sub-steps (--steps 1000 --frames 1000)
// beside one million Kepler solves as the orbit step makes them, in the same
// run: the table may cost at most three times the solves.
#include <benchmark/benchmark.h>

#include <ostream>

#include "CountingBuffer.h"
#include "RatioReporter.h"
#include "simulator/Simulation.h"
#include "simulator/Table.h"

namespace {

using benchtools::CountingBuffer;

using sim::Sim;

constexpr int SubSteps = 1000000;

// The Moon defaults, as a parameter file with only the line m gives them.
void LoadMoonDefaults() {
  Sim.MoonMode = true;
  Sim.Eccentricity = 0.0549L;
  Sim.AxisTilt = 6.8L;
  Sim.PoleAwayAnomaly = 256.3L;
  Sim.DrawLoop = true;
}

void BM_KeplerSolves(benchmark::State& state) {
  LoadMoonDefaults();
  for (auto _ : state) {
    Sim.EccentricAnomaly = 0;
    for (int i = 1; i <= SubSteps; ++i) {
      Sim.MeanAnomaly = 2 * sim::Pi * (i * 0.001L);
      sim::SolveKepler();
    }
    benchmark::DoNotOptimize(Sim.EccentricAnomaly);
  }
}

void BM_Table(benchmark::State& state) {
  sim::OptionsState options;
  options.Frames = 1000;
  options.Steps = 1000;
  CountingBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) {
    LoadMoonDefaults();  // the table turns the angles into radians
    sim::WriteTable(options, out);
  }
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
