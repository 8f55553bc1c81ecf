// SPDX-License-Identifier: GPL-3.0-or-later
#include "uprightscreen/StackedScreen.h"

#include <optional>

namespace upright {

namespace {

std::optional<Screen> InUse;

}  // namespace

void UseStacked(const Screen& screen) {
  InUse = screen;
}

void UseWide() {
  InUse.reset();
}

const Screen* Stacked() {
  return InUse ? &*InUse : nullptr;
}

}  // namespace upright
