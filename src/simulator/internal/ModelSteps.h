// SPDX-License-Identifier: GPL-3.0-or-later
// The steps of the simulation's initialisation and propagation that its
// views and control loop call on their own: the layout for a new size and
// the sub-step and end of a frame, on Sim.
#pragma once

#include <cstdint>

#include "uprightscreen/UprightScreen.h"

namespace sim {

void InitModel(
    std::int32_t maxX, std::int32_t maxY,
    std::int32_t charHeight);  // InitSimulation's part that needs no canvas (upright: its font)
void LayOut(std::int32_t maxX, std::int32_t maxY,
            std::int32_t charHeight);  // for a new screen size: layout, body place, disc size

// The widths of an upright screen's texts, its key lines wrapped to maxX + 1 pixels.
upright::Input MeasureUprightTexts(std::int32_t maxX);

void AdvanceSubStep();  // a thousandth of a period: anomalies, Radius, body, ApparentRadius
void UpdateDistance();  // Radius and ApparentRadius at the current TrueAnomaly
void FinishFrame();     // UpdateFrames, AppendLoopPoint, the two anomaly texts

}  // namespace sim
