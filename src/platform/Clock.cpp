// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's clock, and sleeps to an instant of it.
#include <cerrno>
#include <chrono>
#include <cmath>
#include <ctime>
#include <thread>

#include "platform/Runtime.h"

namespace platform {

double MonotonicMs() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

void SleepUntilMs(double monotonicMs) {
#if defined(__linux__)
  // One sleep to an absolute instant of the clock MonotonicMs reads: no
  // drift from the time it took to get here, no second look at the clock.
  const double whole = std::floor(monotonicMs / 1000);
  timespec at{};
  at.tv_sec = static_cast<time_t>(whole);
  at.tv_nsec = static_cast<long>(std::ceil((monotonicMs - whole * 1000) * 1e6));
  if (at.tv_nsec >= 1000000000L) at.tv_sec += 1, at.tv_nsec -= 1000000000L;
  while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
  }
#else
  using namespace std::chrono;
  std::this_thread::sleep_until(steady_clock::time_point(duration_cast<steady_clock::duration>(
                                    duration<double, std::milli>(monotonicMs))) +
                                steady_clock::duration(1));
#endif
}

}  // namespace platform
