// SPDX-License-Identifier: GPL-3.0-or-later
// The textured disc of radius 400 on a 1920 x 1080 display window
// (offscreen), beside its floor, one full-canvas fill, in the same run:
// lit with a terminator across it and unlit, each at most 8 fills. The map
// is 2048 x 1024 pixels, the size of the common Moon maps, with a pattern
// that changes from pixel to pixel.
#include <benchmark/benchmark.h>

#include "BenchScreen.h"
#include "RatioReporter.h"
#include "graphics/KernGraf.h"
#include "graphics/TexturedDisc.h"

namespace {

using benchtools::ScreenHeight;
using benchtools::ScreenWidth;
constexpr double Degree = 3.14159265358979323846 / 180;

platform::Picture PatternMap() {
  platform::Picture map;
  map.Width = 2048;
  map.Height = 1024;
  map.Pixels.resize(std::size_t(map.Width) * map.Height);
  for (int y = 0; y < map.Height; ++y)
    for (int x = 0; x < map.Width; ++x)
      map.Pixels[std::size_t(y) * map.Width + x] =
          platform::ToRawPixel(platform::MakeColor(x & 0xFF, y & 0xFF, (x ^ y) & 0xFF));
  return map;
}

graf::TexturedDisc MoonDisc(bool lit) {
  graf::TexturedDisc disc;
  disc.CentreX = ScreenWidth / 2 - 0.5;
  disc.CentreY = ScreenHeight / 2 - 0.5;
  disc.Radius = 400;
  disc.DiscToBody = graf::DiscToBody(5 * Degree, -4 * Degree, 20 * Degree);
  disc.Lit = lit;
  disc.Sun = graf::BodyDirection(70 * Degree, 1 * Degree);  // a gibbous Moon
  return disc;
}

void BM_FullCanvasFill(benchmark::State& state) {
  benchtools::FillFullCanvas(state);
}

void BM_TexturedDiscLit(benchmark::State& state) {
  const platform::Picture map = PatternMap();
  const graf::TexturedDisc disc = MoonDisc(true);
  for (auto _ : state) graf::DrawTexturedDisc(map, disc);
}

void BM_TexturedDiscUnlit(benchmark::State& state) {
  const platform::Picture map = PatternMap();
  const graf::TexturedDisc disc = MoonDisc(false);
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
