// SPDX-License-Identifier: GPL-3.0-or-later
// Which view is active (the simulation, the real Moon, the key table or the
// charts over either) and the keys it takes, as buttons of the page's
// control bar: each sends its key through the key queue as the keyboard does.
#pragma once

#include <span>
#include <string>

namespace sim {

enum class ActiveView { Simulation, MoonView, KeyTable, Charts };

struct ViewKey {
  const char* Key;   // as KeyboardEvent.key names it: "e", "ArrowUp", "F3", "Escape", ...
  const char* Icon;  // UTF-8
  const char* Text;  // German source of the button's text (context "ViewControls")
};

ActiveView CurrentView();
const char* ViewName(ActiveView view);  // "simulation", "moon", "keys", "charts"
std::span<const ViewKey> ViewKeys(ActiveView view);
// One line per key: the key, a tab, the icon, a tab, the text in the run's language.
std::string ViewKeyLines(ActiveView view);
// Tells the platform the active view and its keys when either changed since
// the last call (the step procedure's companion after every tick).
void AnnounceActiveView();
void ResetAnnouncedView();  // the next call announces again

}  // namespace sim
