// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics kernel: the file test, the millisecond wait and the kernel's
// offer of the snapshot operation.
#include <cstdint>
#include <string>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Pace.h"
#include "platform/Runtime.h"

namespace graf {

bool FileReadable(const std::string& fileName) {
  return platform::FileReadable(fileName);
}

void WaitMs(std::int32_t milliseconds) {
  // One sleep to an absolute instant of the monotonic clock: no CPU spent,
  // right over midnight or a clock change. A nanosecond beyond, so that
  // more than the given time has passed.
  constexpr double kBeyondMs = 1e-6;
  Pace.SleepUntil(Pace.Now() + milliseconds + kBeyondMs);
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
