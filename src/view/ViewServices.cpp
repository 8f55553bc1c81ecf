// SPDX-License-Identifier: GPL-3.0-or-later
// The services the views lend their additions.
#include "view/ViewServices.h"

#include <array>
#include <cstddef>

namespace view {

namespace {

std::array<ViewServices, ViewIdCount> Services;  // by ViewId

const ViewServices& Of(ViewId view) {
  return Services.at(static_cast<std::size_t>(view));
}

}  // namespace

void RegisterViewServices(ViewId view, const ViewServices& services) {
  Services.at(static_cast<std::size_t>(view)) = services;
}

void ServiceDrawDisc(ViewId view, std::int32_t x, std::int32_t y, std::int32_t radius) {
  if (Of(view).DrawDisc) Of(view).DrawDisc(x, y, radius);
}

void ServiceDrawReadouts(ViewId view) {
  if (Of(view).DrawReadouts) Of(view).DrawReadouts();
}

void ServiceRedraw(ViewId view) {
  if (Of(view).Redraw) Of(view).Redraw();
}

void ServiceStep(ViewId view, std::int32_t subSteps, std::int32_t direction) {
  if (Of(view).Step) Of(view).Step(subSteps, direction);
}

bool ServiceTitleShown(ViewId view) {
  return Of(view).TitleShown && Of(view).TitleShown();
}

}  // namespace view
