// SPDX-License-Identifier: GPL-3.0-or-later
// The active view and its keys for the page's control bar.
#include "viewcontrols/ViewControls.h"

#include "platform/Translate.h"
#include "platform/Window.h"

namespace sim {

namespace {

struct Announced {
  bool Valid = false;
  view::ViewId View = view::ViewId::Simulation;
  const view::KeyRow* Keys = nullptr;
  int Direction = 0;
};
Announced announced;

}  // namespace

const char* ViewName(view::ViewId view) {
  switch (view) {
    case view::ViewId::Title:
      return "title";
    case view::ViewId::MoonView:
      return "moon";
    case view::ViewId::KeyTable:
      return "keys";
    case view::ViewId::Charts:
      return "charts";
    case view::ViewId::Simulation:
      break;
  }
  return "simulation";
}

std::string ViewKeyLines(view::KeyTable table) {
  std::string lines;
  for (const view::KeyRow& row : table)
    for (const view::Key& key : row.Keys) {
      if (key.Icon == nullptr) continue;
      lines += key.Name;
      lines += '\t';
      lines += key.Icon;
      lines += '\t';
      lines += platform::Tr("ViewControls", key.Text);
      lines += '\n';
    }
  return lines;
}

void AnnounceView(const view::ViewKeys& active, int direction) {
  if (announced.Valid && announced.View == active.View && announced.Keys == active.Keys.data() &&
      announced.Direction == direction)
    return;
  announced = {true, active.View, active.Keys.data(), direction};
  platform::AnnounceView(ViewName(active.View), ViewKeyLines(active.Keys), direction);
}

void ResetAnnouncedView() {
  announced = Announced{};
}

}  // namespace sim
