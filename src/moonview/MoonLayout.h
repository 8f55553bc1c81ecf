// SPDX-License-Identifier: GPL-3.0-or-later
// The layout of the real Moon's screen for the screen's size.
#pragma once

namespace sim {

void LayOutMoonView();  // the disc, the loop and the read-outs for the screen and the place

}  // namespace sim
