// SPDX-License-Identifier: GPL-3.0-or-later
// The screen facts' source, on both platforms.
#include "platform/ScreenFacts.h"

namespace platform {

namespace {
ScreenFactsSource factsSource = nullptr;
}

void SetScreenFactsSource(ScreenFactsSource source) {
  factsSource = source;
}

std::string CurrentScreenFacts() {
  return factsSource ? factsSource() : std::string("{}");
}

}  // namespace platform
