// SPDX-License-Identifier: GPL-3.0-or-later
// The textured disc of radius 400 on a 1920 x 1080 display window
// (offscreen), beside its floor, one full-canvas fill, in the same run:
// lit with a terminator across it and unlit, each at most 8 fills. The
// disc has 0.242 of the canvas's pixels: per pixel it costs the ratio
// times 4.13 of a fill's. The map is 2048 x 1024 pixels (PatternDisc.h).
#include <benchmark/benchmark.h>

#include "BenchScreen.h"
#include "PatternDisc.h"
#include "RatioReporter.h"
#include "graphics/KernGraf.h"
#include "graphics/TexturedDisc.h"

namespace {

using benchtools::ScreenHeight;
using benchtools::ScreenWidth;

void BM_FullCanvasFill(benchmark::State& state) {
  benchtools::FillFullCanvas(state);
}

void BM_TexturedDiscLit(benchmark::State& state) {
  const platform::Picture map = benchtools::PatternMap();
  const graf::TexturedDisc disc = benchtools::PatternDisc(ScreenWidth, ScreenHeight, true);
  for (auto _ : state) graf::DrawTexturedDisc(map, disc);
}

void BM_TexturedDiscUnlit(benchmark::State& state) {
  const platform::Picture map = benchtools::PatternMap();
  const graf::TexturedDisc disc = benchtools::PatternDisc(ScreenWidth, ScreenHeight, false);
  for (auto _ : state) graf::DrawTexturedDisc(map, disc);
}

BENCHMARK(BM_FullCanvasFill)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TexturedDiscLit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TexturedDiscUnlit)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (!benchtools::OpenBenchScreen(argc, argv, "bench_texture")) return 1;
  graf::InitPalette();
  benchtools::RatioReporter reporter("BM_FullCanvasFill", "one full-canvas fill",
                                     {{"BM_TexturedDiscLit", 8}, {"BM_TexturedDiscUnlit", 8}});
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
