// SPDX-License-Identifier: GPL-3.0-or-later
// The horizon and the ground over the real Moon's disc from a place.
#pragma once

namespace sim {

void DrawMoonHorizon();  // the ground while the Moon is near the horizon, the note while below

}  // namespace sim
