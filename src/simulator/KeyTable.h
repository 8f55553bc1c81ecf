// The key table that F1 lays over the screen: every key of the running
// program and what it does, in the program's font and colours.
#pragma once

namespace sim {

void DrawKeyTable();  // a white-framed black box in the middle of the screen

}  // namespace sim
