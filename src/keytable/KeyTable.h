// SPDX-License-Identifier: GPL-3.0-or-later
// The table of keys that F1 lays over the screen: every key of a view and
// what it does, in the program's font and colours.
#pragma once

#include <string>

#include "view/KeyTable.h"

namespace sim {

// A white-framed black box in the middle of the screen, one line a row of
// the table; the snapshot row names the files from baseName.
void DrawKeyTable(view::KeyTable table, const std::string& baseName);

}  // namespace sim
