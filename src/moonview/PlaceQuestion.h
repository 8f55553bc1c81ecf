// SPDX-License-Identifier: GPL-3.0-or-later
// The question for the place the real Moon is seen from.
#pragma once

namespace sim {

void AskMoonPlace();  // until the answer is a place; empty keeps the place

}  // namespace sim
