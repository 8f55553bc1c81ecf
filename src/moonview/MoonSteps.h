// SPDX-License-Identifier: GPL-3.0-or-later
// The steps the real-Moon view's instant takes, in units a teacher counts
// in: Page Up and Page Down walk through them and only change the step.
#pragma once

#include <string>

#include "ephem/Moon.h"
#include "math/Mathe.h"

namespace sim {

// The ends of the sequence: a minute and an anomalistic month [hours].
constexpr Real MinStepHours = 1.0L / 60, MaxStepHours = ephem::AnomalisticMonth * 24.0L;

// 1 min, 10 min, 1 h, 3 h, 6 h, 12 h, 1 d, 7 d and an anomalistic month [hours].
Real LargerMoonStep(Real hours);   // the next in the sequence; the month stays
Real SmallerMoonStep(Real hours);  // the one before; 1 min stays
Real NearestMoonStep(Real hours);  // the step of the sequence nearest to hours
// "1 min", "3 h", "7 d", "1 anom. Monat" (translated); another step in h or min.
std::string MoonStepText(Real hours);

}  // namespace sim
