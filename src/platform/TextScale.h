// SPDX-License-Identifier: GPL-3.0-or-later
// The scale of every text the canvases draw (a class's projector, a phone):
// a font of n points is drawn at n × scale points, rounded to the nearest
// whole point (halves to even). 1, the start value, draws every font as asked.
#pragma once

namespace platform {

void SetTextScale(double scale);  // positive; the canvases measure anew at their next text
double TextScale();
int ScaledPoints(int points);

}  // namespace platform
