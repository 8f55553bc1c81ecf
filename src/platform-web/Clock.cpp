// SPDX-License-Identifier: GPL-3.0-or-later
// The browser's clock, and sleeps that yield to the browser while they
// wait, so that the page stays alive and its events are taken meanwhile.
#include <emscripten.h>

#include "platform-web/Display.h"
#include "platform/Runtime.h"

namespace platform {

double MonotonicMs() {
  return emscripten_get_now();
}

void SleepUntilMs(double monotonicMs) {
  while (MonotonicMs() < monotonicMs) web::WaitForBrowser(monotonicMs);
}

}  // namespace platform
