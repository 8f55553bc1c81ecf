// SPDX-License-Identifier: GPL-3.0-or-later
// The instant stamped in the corner above the real Moon's disc on every
// frame, so that a film of the view made one day at a time (the monthly
// rocking at the same hour) carries its dates as films of the phases do.
#pragma once

#include <cstdint>

#include "ephem/Time.h"

namespace sim {

// "2026-12-22 18:00 UTC", top left of the disc's square, shift pixels lower
void DrawMoonDateStamp(ephem::Instant at, std::int32_t shift);

}  // namespace sim
