// SPDX-License-Identifier: GPL-3.0-or-later
// The 1920 x 1080 display window (offscreen) the drawing benchmarks run in,
// and their floor: one fill of the whole canvas.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "platform/Application.h"

namespace benchtools {

constexpr int ScreenWidth = 1920, ScreenHeight = 1080;

// The floor: the whole canvas filled, in a colour other than the last one.
inline void FillFullCanvas(benchmark::State& state) {
  const graf::KernState& k = graf::Kern;
  bool light = false;
  for (auto _ : state) {
    const std::int32_t colour = (light = !light) ? k.White : k.Black;  // never a repeat
    graf::SetFill(255, colour, colour);
    graf::FillBar(0, 0, ScreenWidth, ScreenHeight);
  }
}

// The offscreen platform with the 1920 x 1080 screen; before Qt starts.
inline void SetBenchScreen() {
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" LIBRATION_BENCH_SCREEN, 0);
}

// Qt, the benchmark library, the kernel, the display window and the
// graphics; false, with a line on stderr, when the screen is not 1920 x 1080.
inline bool OpenBenchScreen(int& argc, char** argv, const char* name) {
  SetBenchScreen();
  platform::InitApplication(argc, argv);
  benchmark::Initialize(&argc, argv);
  graf::StartKernel("/opt/bench/libration");
  graf::StartFenster("/opt/bench/libration");
  graf::CreateGrundfenster();
  graf::InitGraphics(false, false, "Courier", 10, 0);
  if (graf::ScreenMaxX() == ScreenWidth - 1 && graf::ScreenMaxY() == ScreenHeight - 1) return true;
  std::fprintf(stderr, "%s: the screen is %d x %d, not %d x %d\n", name, graf::ScreenMaxX() + 1,
               graf::ScreenMaxY() + 1, ScreenWidth, ScreenHeight);
  return false;
}

}  // namespace benchtools
