// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's frames in the browser on a 1920 x 1080 canvas, each
// beside its floor, one full-canvas fill, in the same page (as bench_frame
// on the desktop): a stepping frame of 4 sub-steps without its wait and a
// full redraw, and the textured disc of bench_texture (per pixel of the
// disc against a fill's per pixel of the canvas). Prints the medians and
// sets window.librationBench.
#include <emscripten.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "MoonRun.h"
#include "PatternDisc.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/TexturedDisc.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/Window.h"
#include "simulator/Simulation.h"
#include "simulator/Views.h"

EM_JS(void, JsBenchResult, (double fill, double step, double redraw, double disc, double perPixel),
      {
        window.librationBench = {
          fillUs : fill,
          steppingFrameUs : step,
          fullRedrawUs : redraw,
          steppingFrameFills : step / fill,
          fullRedrawFills : redraw / fill,
          texturedDiscUs : disc,
          texturedDiscPixelFills : perPixel
        };
      });

namespace {

using benchtools::StartMoonRun;
using sim::Sim;
constexpr int Width = 1920, Height = 1080;

// The median time of one call [µs] over rounds of repetitions, each round
// about 20 ms long.
double Median(const std::function<void()>& f) {
  int reps = 1;
  for (;; reps *= 2) {
    const double t0 = platform::MonotonicMs();
    for (int i = 0; i < reps; ++i) f();
    if (platform::MonotonicMs() - t0 >= 20) break;
  }
  std::vector<double> rounds;
  for (int r = 0; r < 15; ++r) {
    const double t0 = platform::MonotonicMs();
    for (int i = 0; i < reps; ++i) f();
    rounds.push_back((platform::MonotonicMs() - t0) * 1000 / reps);
  }
  std::sort(rounds.begin(), rounds.end());
  return rounds[rounds.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  platform::InitApplication(argc, argv);
  platform::SetWindowedDisplay(Width, Height);
  graf::StartKernel("/bench/libration");
  graf::StartFenster("/bench/libration");
  graf::CreateGrundfenster();
  graf::InitGraphics(false, false, "Courier", 10, 0);
  const graf::KernState& k = graf::Kern;
  bool light = false;
  const double fill = Median([&] {
    const std::int32_t colour = (light = !light) ? k.White : k.Black;
    graf::SetFill(255, colour, colour);
    graf::FillBar(0, 0, Width, Height);
  });
  const platform::Picture map = benchtools::PatternMap();
  const graf::TexturedDisc lit = benchtools::PatternDisc(Width, Height, true);
  const double disc = Median([&] { graf::DrawTexturedDisc(map, lit); });
  // Per pixel of the disc against a fill's per pixel of the canvas.
  const double discShare = 3.14159265358979323846 * benchtools::DiscRadius *
                           benchtools::DiscRadius / (double(Width) * Height);
  const double perPixel = disc / discShare / fill;
  StartMoonRun();
  const double step = Median([] { benchtools::StepMoonFrame(); });
  const double redraw = Median([] {
    Sim.RedrawAll = true;
    sim::AdvanceOrbit();
  });
  std::printf("full-canvas fill   %9.1f us\n", fill);
  std::printf("stepping frame     %9.1f us  = %.3f fills\n", step, step / fill);
  std::printf("full redraw        %9.1f us  = %.3f fills\n", redraw, redraw / fill);
  std::printf("textured disc r=400 %8.1f us  = %.3f fills, %.1f fills per pixel\n", disc,
              disc / fill, perPixel);
  JsBenchResult(fill, step, redraw, disc, perPixel);
  platform::FlushDisplay();
  return 0;
}
