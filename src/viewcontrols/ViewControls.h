// SPDX-License-Identifier: GPL-3.0-or-later
// The active view and its keys told to the page's control bar: a button for
// each key of the view's table that has an icon, each sending its key
// through the key queue as the keyboard does.
#pragma once

#include <string>

#include "view/KeyTable.h"

namespace sim {

const char* ViewName(view::ViewId view);  // "simulation", "moon", "keys", "charts", "title"
// One line per button: the key, a tab, the icon, a tab, the text in the run's language.
std::string ViewKeyLines(view::KeyTable table);
// Tells the platform the active view, its keys and the way its time runs
// (+1 or -1) when any of them changed since the last call.
void AnnounceView(const view::ViewKeys& active, int direction);
void ResetAnnouncedView();  // the next call announces again

}  // namespace sim
