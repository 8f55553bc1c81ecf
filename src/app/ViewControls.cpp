// SPDX-License-Identifier: GPL-3.0-or-later
// The active view and its keys for the page's control bar, read from the
// views' key tables.
#include "app/ViewControls.h"

#include <string_view>

#include "app/ViewKeys.h"
#include "graphics/KernGraf.h"
#include "moonview/MoonView.h"
#include "moonview/MoonVisit.h"
#include "platform/Translate.h"
#include "platform/Window.h"
#include "simulator/Simulation.h"

namespace sim {

namespace {

struct Icon {
  const char* Key;
  const char* Mark;  // UTF-8, from fonts every device has
};
const Icon Icons[] = {
    {" ", "\u25B6"},        {"e", "\u27F3"},       {"p", "\u2759\u2759"},   {"-", "\u21C6"},
    {"+", "\u2192"},        {"ArrowUp", "\u00BB"}, {"ArrowDown", "\u00AB"}, {"PageUp", "\u2295"},
    {"PageDown", "\u2296"}, {"z", "\u25D0"},       {"F4", "\u25D1"},        {"F3", "\u263E"},
    {"F2", "\u223F"},       {"F1", "\u2328"},      {"s", "\u25A3"},         {"t", "\u25F7"},
    {"o", "\u2299"},        {"h", "\u2B06"},       {"Escape", "\u21BA"},
};

const char* IconOf(view::ViewId view, std::string_view key) {
  if (key == "Escape" && view == view::ViewId::MoonView)
    return MoonViewFromSimulation() ? "\u21A9" : "\u2715";  // back, or the end
  if (key == " " && (view == view::ViewId::KeyTable || view == view::ViewId::Charts))
    return "\u2715";  // takes the picture away
  for (const Icon& icon : Icons)
    if (key == icon.Key) return icon.Mark;
  return "\u2022";
}

struct Announced {
  bool Valid = false;
  view::ViewId View = view::ViewId::Title;
  const view::KeyRow* Rows = nullptr;
  int Direction = 0;
};
Announced announced;

int DirectionOf(view::ViewId view) {
  if (view == view::ViewId::MoonView || graf::Kern.StepProc == StepMoonView)
    return MoonView.Direction;
  return Sim.Direction < 0 ? -1 : 1;
}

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

std::string ButtonLines(const view::ViewKeys& keys) {
  std::string lines;
  for (const view::KeyRow& row : keys.Keys) {
    if (row.Kind == view::KeyKind::Window) continue;  // Ctrl+C: the window's, no button
    const std::string effect = row.Effect != nullptr
                                   ? platform::Tr("KeyTable", row.Effect)
                                   : platform::Tr("ViewControls", "das Bild speichern");
    for (const view::Key& key : row.Keys) {
      if (key.Name == nullptr || key.Code == 0) continue;
      lines += key.Name;
      lines += '\t';
      lines += IconOf(keys.View, key.Name);
      lines += '\t';
      lines += effect;
      lines += '\n';
    }
  }
  return lines;
}

void AnnounceActiveView() {
  const view::ViewKeys keys = ActiveKeys();
  const int direction = DirectionOf(keys.View);
  if (announced.Valid && announced.View == keys.View && announced.Rows == keys.Keys.data() &&
      announced.Direction == direction)
    return;
  announced = {true, keys.View, keys.Keys.data(), direction};
  platform::AnnounceView(ViewName(keys.View), ButtonLines(keys), direction);
}

void ResetAnnouncedView() {
  announced = Announced{};
}

}  // namespace sim
