// SPDX-License-Identifier: GPL-3.0-or-later
// The page's control bar, told which view has the keys and which keys its
// table lists: a button for each, sending that key through the key queue as
// the keyboard does.
#pragma once

#include <string>

#include "view/KeyTable.h"

namespace sim {

const char* ViewName(view::ViewId view);  // "title", "simulation", "moon", "keys", "charts"
// One line per key of the table the bar can send: its KeyboardEvent.key
// name, a tab, an icon, a tab, the row's effect in the run's language.
std::string ButtonLines(const view::ViewKeys& keys);
// Tells the platform the active view and its keys when either changed since
// the last call (the step procedure's companion after every tick).
void AnnounceActiveView();
void ResetAnnouncedView();  // the next call announces again

}  // namespace sim
