// SPDX-License-Identifier: GPL-3.0-or-later
// Where the real Moon's screen put its disc and the features' names, for
// the page's scripts to ask (their tests check the names apart and inside).
#pragma once

#include <string>

namespace sim {

// {"view":"moon","disc":{"x":..,"y":..,"r":..},"labels":[{"name":..,"left":..,
// "top":..,"right":..,"bottom":..},..]} in screen pixels (right and bottom
// excluded); "{}" while another view is shown.
std::string MoonScreenFacts();

}  // namespace sim
