// SPDX-License-Identifier: GPL-3.0-or-later
// The read-outs the orbit screen and the disc share: their values from Sim,
// their text and how one is drawn, and the disc without its prompt that the
// simulation lends the additions through the view runtime's services.
#pragma once

#include <cstdint>
#include <string>

#include "math/Mathe.h"
#include "model/Orbit.h"
#include "uprightscreen/UprightScreen.h"

namespace sim {

std::string FormatAngle(Real radians);  // in degrees, one decimal, at least six characters

// label (translated), value and the degree sign in White, anchored as the screen's texts are
void DrawReadout(std::int32_t x, std::int32_t y, const char* label, const std::string& value);
// On an upright screen: a read-out where the stacked layout places it.
void DrawStackedReadout(upright::Readout which, const char* label, const std::string& value);

mathe::TVector ReferenceInRadialFrame();  // ViewMatrix ReferenceDirection
DiscReadouts ComputeDiscReadouts();       // radians, from the current frames

// DrawDisc without its prompt: the disc the simulation draws live beside the views.
void DrawDiscWithReadouts(std::int32_t cx, std::int32_t cy, std::int32_t R);
void DrawDiscReadouts();  // its six read-outs in the read-out rows

}  // namespace sim
