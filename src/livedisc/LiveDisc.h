// SPDX-License-Identifier: GPL-3.0-or-later
// The body's disc drawn live beside the orbit views, every frame, by the
// drawing the disc view ("z") uses: in a panel right of the orbit in the
// view from the north (below the read-outs on an upright screen), its size
// following the body's distance (the red circle is its size at periapsis),
// with the disc view's read-outs in the read-out rows. F4 and --disc turn
// it on.
#pragma once

#include <cstdint>

#include "script/ScriptedRun.h"

namespace sim {

// Where the live disc stands: its centre and its radius at periapsis [pixels].
struct DiscPanel {
  std::int32_t CentreX = 0, CentreY = 0, Radius = 0;
};

// Right of the orbit in the north view, below the help lines and above the
// first separator, for the layout in force (on an upright screen below the
// read-outs); no pixel of it is one the orbit, the body or its axis sticks
// can reach. Radius 0: no room there.
DiscPanel LiveDiscPanel();
std::int32_t LiveDiscRadius(const DiscPanel& panel);  // now, from the body's distance

bool LiveDiscShown();           // drawn with every frame
void ShowLiveDisc(bool shown);  // from now on, or no longer
void DrawLiveDisc();            // the panel anew and the read-outs, when shown
// F4: on or off (true; the control loop redraws the screen with the next
// frame); false for any other key.
bool LiveDiscCommand(std::int32_t key);
void BeginLiveDisc(const ScriptedStart& start);  // a run begins: shown as the command line says

}  // namespace sim
