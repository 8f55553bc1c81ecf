// SPDX-License-Identifier: GPL-3.0-or-later
// What a view lends the additions that stand beside it: its own drawing and
// stepping, registered by the view and called by an addition at its points.
// A service the view has not registered does nothing.
#pragma once

#include <cstdint>

#include "view/KeyTable.h"

namespace view {

struct ViewServices {
  // The view's disc with its read-outs, without a prompt, centred at (x, y) [pixels].
  void (*DrawDisc)(std::int32_t x, std::int32_t y, std::int32_t radius) = nullptr;
  void (*DrawReadouts)() = nullptr;  // the disc's read-outs alone, in their rows
  void (*Redraw)() = nullptr;        // the whole frame anew
  // A frame of subSteps sub-steps without its wait, in the direction given
  // (+1 forwards, -1 backwards in time), which the run keeps.
  void (*Step)(std::int32_t subSteps, std::int32_t direction) = nullptr;
  bool (*TitleShown)() = nullptr;  // the view's title screen is up, before its run
};

void RegisterViewServices(ViewId view, const ViewServices& services);

void ServiceDrawDisc(ViewId view, std::int32_t x, std::int32_t y, std::int32_t radius);
void ServiceDrawReadouts(ViewId view);
void ServiceRedraw(ViewId view);
void ServiceStep(ViewId view, std::int32_t subSteps, std::int32_t direction);
bool ServiceTitleShown(ViewId view);  // false for a view that lends no title

}  // namespace view
