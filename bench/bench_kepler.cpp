// SPDX-License-Identifier: GPL-3.0-or-later
// One Kepler solve as the orbit step makes it, beside its floor: one sinl and
// one cosl, the work of a single Newton step (f calls sin, df calls cos).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "math/Mathe.h"

namespace {

constexpr Real kPi = std::numbers::pi_v<Real>;
constexpr Real kTwoPi = 2 * kPi;
constexpr int kSubStepsPerOrbit = 1000;  // a sub-step is a thousandth of a period
constexpr int32_t kMaxIter = 1000;
constexpr Real kTolerance = kPi / 180000;  // a thousandth of a degree [rad]

// The callbacks are plain function pointers, so they read module-level state.
Real Eccentricity;
Real MeanAnomaly;  // [rad]
int64_t newtonSteps;

Real KeplerFunction(Real& E) {
  return Eccentricity * std::sin(E) + MeanAnomaly - E;
}
Real KeplerDerivative(Real& E) {
  return Eccentricity * std::cos(E) - 1;
}
Real CountingKeplerFunction(Real& E) {
  ++newtonSteps;
  return KeplerFunction(E);
}

// Advances one sub-step and solves from the previous eccentric anomaly. The
// orbit time wraps each period, and E with it, so the figures do not drift.
Real NextSolve(mathe::NewtonCallback f, int& subStep, Real E) {
  if (++subStep == kSubStepsPerOrbit) {
    subStep = 0;
    E -= kTwoPi;
  }
  MeanAnomaly = kTwoPi * (subStep / static_cast<Real>(kSubStepsPerOrbit));
  return mathe::NewtonSolve(f, KeplerDerivative, kMaxIter, E, kTolerance, MeanAnomaly - 1,
                            MeanAnomaly + 1);
}

void BM_SinCosPair(benchmark::State& state) {
  Real x = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(x);
    Real s = std::sin(x);
    benchmark::DoNotOptimize(x);  // two separate calls, as in the two callbacks
    Real c = std::cos(x);
    benchmark::DoNotOptimize(s);
    benchmark::DoNotOptimize(c);
    x += kTwoPi / kSubStepsPerOrbit;
    if (x >= kTwoPi) x -= kTwoPi;
  }
}

void BM_KeplerSolve(benchmark::State& state, Real eccentricity) {
  Eccentricity = eccentricity;

  // One untimed orbit to report how many Newton steps a solve takes.
  int subStep = 0;
  Real E = 0;
  newtonSteps = 0;
  for (int k = 0; k < kSubStepsPerOrbit; ++k) E = NextSolve(CountingKeplerFunction, subStep, E);
  state.counters["steps_per_solve"] = static_cast<double>(newtonSteps) / kSubStepsPerOrbit;

  subStep = 0;
  E = 0;
  for (auto _ : state) {
    E = NextSolve(KeplerFunction, subStep, E);
    benchmark::DoNotOptimize(E);
  }
}

}  // namespace

BENCHMARK(BM_SinCosPair);
BENCHMARK_CAPTURE(BM_KeplerSolve, e_0_0549, 0.0549L);
BENCHMARK_CAPTURE(BM_KeplerSolve, e_0_9, 0.9L);
BENCHMARK_CAPTURE(BM_KeplerSolve, e_0_9999999, 0.9999999L);
