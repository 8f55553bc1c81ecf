// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's table beside the ERFA Moon it is built on, in the same
// run: a row may cost at most three times one eraMoon98 call at the same
// instants (the call itself costs half as much again a day apart as an hour
// apart: its sines are slower for arguments that jump). 1000 rows, hourly
// and daily from 2026-12-22.
#include <benchmark/benchmark.h>
#include <erfa.h>

#include <ostream>

#include "CountingBuffer.h"
#include "RatioReporter.h"
#include "ephem/Time.h"
#include "tools/MoonTable.h"

namespace {

using benchtools::CountingBuffer;

constexpr int Rows = 1000;

sim::OptionsState Hourly(const char* step, const char* to) {
  sim::OptionsState options;
  options.From = "2026-12-22";
  options.To = to;
  options.Step = step;
  return options;
}

void Moon98Calls(benchmark::State& state, double stepDays) {
  const ephem::TtDate first = ephem::ToTt(*ephem::ParseInstant("2026-12-22"));
  double pv[2][3];
  for (auto _ : state) {
    for (int n = 0; n < Rows; ++n) {
      eraMoon98(first.Tt1, first.Tt2 + n * stepDays, pv);
      benchmark::DoNotOptimize(pv);
    }
  }
  state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_Moon98(benchmark::State& state) {
  Moon98Calls(state, 1 / 24.0);
}

void BM_Moon98Daily(benchmark::State& state) {
  Moon98Calls(state, 1);
}

// One call's rows, so the figure is the time per row.
void RunTable(benchmark::State& state, const sim::OptionsState& options) {
  CountingBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) sim::WriteMoonTable(options, out);
  state.SetItemsProcessed(state.iterations() * Rows);
  state.counters["bytes"] = double(buffer.Written()) / double(state.iterations());
}

void BM_MoonTableHourly(benchmark::State& state) {
  RunTable(state, Hourly("1h", "2027-02-01T15:00"));
}

// Daily rows: no two rows share anything but the Earth's knots.
void BM_MoonTableDaily(benchmark::State& state) {
  RunTable(state, Hourly("1d", "2029-09-16"));
}

BENCHMARK(BM_Moon98)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Moon98Daily)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonTableHourly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonTableDaily)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchtools::RatioReporter reporter(
      "BM_Moon98", "1000 eraMoon98 calls",
      {{"BM_MoonTableHourly", 3, ""}, {"BM_MoonTableDaily", 3, "BM_Moon98Daily"}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
