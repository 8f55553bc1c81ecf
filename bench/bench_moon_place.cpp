// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's table from a place beside the same table without one, in
// the same run: a row with --place may cost at most 1.5 times a row
// without. Both run over the same 1000 instants, hourly from 2026-12-22.
#include <benchmark/benchmark.h>

#include <ostream>

#include "CountingBuffer.h"
#include "RatioReporter.h"
#include "tools/MoonTable.h"

namespace {

constexpr int Rows = 1000;

sim::OptionsState Hourly() {
  sim::OptionsState options;
  options.From = "2026-12-22";
  options.To = "2027-02-01T15:00";
  options.Step = "1h";
  return options;
}

void RunTable(benchmark::State& state, const sim::OptionsState& options) {
  benchtools::CountingBuffer buffer;
  std::ostream out(&buffer);
  for (auto _ : state) sim::WriteMoonTable(options, out);
  state.SetItemsProcessed(state.iterations() * Rows);
}

void BM_MoonTable(benchmark::State& state) {
  RunTable(state, Hourly());
}

void BM_MoonTablePlace(benchmark::State& state) {
  sim::OptionsState options = Hourly();
  options.PlaceText = "52.52,13.40";
  options.Place = {52.52, 13.40, 0};
  RunTable(state, options);
}

BENCHMARK(BM_MoonTable)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MoonTablePlace)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchtools::RatioReporter reporter("BM_MoonTable", "1000 rows without a place",
                                     {{"BM_MoonTablePlace", 1.5}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
