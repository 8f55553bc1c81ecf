// SPDX-License-Identifier: GPL-3.0-or-later
// The scale of the canvases' texts.
#include "platform/TextScale.h"

#include <cmath>

namespace platform {

namespace {
double textScale = 1;
}

void SetTextScale(double scale) {
  if (scale > 0) textScale = scale;
}

double TextScale() {
  return textScale;
}

int ScaledPoints(int points) {
  return static_cast<int>(std::nearbyint(points * textScale));  // the default mode: halves to even
}

}  // namespace platform
