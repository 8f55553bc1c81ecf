// Graphics kernel: the file test, the millisecond wait and the kernel's
// offer of the snapshot operation.
#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "platform/Runtime.h"

namespace graf {

bool FileReadable(const std::string& fileName) {
  return platform::FileReadable(fileName);
}

void WaitMs(std::int32_t milliseconds) {
  // Sleeping covers all but the last millisecond, so the wait costs no CPU
  // to speak of; polling the clock for the rest keeps its end exact. The
  // monotonic clock keeps a wait over midnight or a clock change right.
  constexpr double kPollSpan = 1.0;
  const double start = platform::MonotonicMs();
  for (;;) {
    const double remaining = start + milliseconds - platform::MonotonicMs();
    if (remaining < 0) return;  // more than the given time has passed
    if (remaining > kPollSpan)
      std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(remaining - kPollSpan));
  }
}

void SaveScreenRect(const std::string& fileName, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2) {
  fenster::SaveScreenRect(fileName, x1, y1, x2, y2);
}

void SaveScreenRect(const std::string& fileName, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2, platform::Existing existing) {
  fenster::SaveScreenRect(fileName, x1, y1, x2, y2, existing);
}

}  // namespace graf
