// SPDX-License-Identifier: GPL-3.0-or-later
// The date stamp above the real Moon's disc.
#include "moonview/MoonStamp.h"

#include <string>

#include "graphics/KernGraf.h"

namespace sim {

void DrawMoonDateStamp(ephem::Instant at, std::int32_t shift) {
  const graf::KernState& k = graf::Kern;
  // YYYY-MM-DDTHH:MM:SSZ to the minute: the stamp reads at a glance.
  const std::string iso = ephem::FormatInstant(at);
  const std::string stamp = iso.substr(0, 10) + " " + iso.substr(11, 5) + " UTC";
  graf::DrawText(k.CharWidth, 4 * k.CharHeight + shift, stamp, k.White);
}

}  // namespace sim
