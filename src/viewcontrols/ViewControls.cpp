// SPDX-License-Identifier: GPL-3.0-or-later
// The active view and its keys for the page's control bar.
#include "viewcontrols/ViewControls.h"

#include <string_view>

#include "chartoverlay/ChartOverlay.h"
#include "graphics/KernGraf.h"
#include "keytable/KeyTable.h"
#include "moonview/MoonView.h"
#include "moonview/MoonVisit.h"
#include "overlay/Overlay.h"
#include "platform/Translate.h"
#include "platform/Window.h"
#include "simulator/Simulation.h"

namespace sim {

namespace {

// Both views step, run, pause, turn and pace alike.
const ViewKey SimulationKeys[] = {
    {"Enter", "\u25B6", LIBRATION_TR_NOOP("ViewControls", "ein Bild weiter")},
    {"e", "\u27F3", LIBRATION_TR_NOOP("ViewControls", "Einzelschritte / Lauf")},
    {"p", "\u2759\u2759", LIBRATION_TR_NOOP("ViewControls", "Pause")},
    {"-", "\u21C6", LIBRATION_TR_NOOP("ViewControls", "Richtung umkehren")},
    {"+", "\u2192", LIBRATION_TR_NOOP("ViewControls", "vorwärts")},
    {"ArrowUp", "\u00BB", LIBRATION_TR_NOOP("ViewControls", "schneller")},
    {"ArrowDown", "\u00AB", LIBRATION_TR_NOOP("ViewControls", "langsamer")},
    {"PageUp", "\u2295", LIBRATION_TR_NOOP("ViewControls", "größere Schritte")},
    {"PageDown", "\u2296", LIBRATION_TR_NOOP("ViewControls", "kleinere Schritte")},
    {"z", "\u25D0", LIBRATION_TR_NOOP("ViewControls", "die Scheibe")},
    {"F4", "\u25D1", LIBRATION_TR_NOOP("ViewControls", "die Scheibe neben den Bahnen")},
    {"F3", "\u263E", LIBRATION_TR_NOOP("ViewControls", "der wirkliche Mond")},
    {"F2", "\u223F", LIBRATION_TR_NOOP("ViewControls", "L und B über einen Umlauf")},
    {"F1", "\u2328", LIBRATION_TR_NOOP("ViewControls", "die Tasten")},
    {"s", "\u25A3", LIBRATION_TR_NOOP("ViewControls", "das Bild speichern")},
    {"Escape", "\u21BA", LIBRATION_TR_NOOP("ViewControls", "ein neuer Lauf vom Titelbild an")},
};

const ViewKey MoonKeys[] = {
    {"Enter", "\u25B6", LIBRATION_TR_NOOP("ViewControls", "ein Schritt weiter")},
    {"e", "\u27F3", LIBRATION_TR_NOOP("ViewControls", "Einzelschritte / Lauf")},
    {"p", "\u2759\u2759", LIBRATION_TR_NOOP("ViewControls", "Pause")},
    {"-", "\u21C6", LIBRATION_TR_NOOP("ViewControls", "Richtung umkehren")},
    {"+", "\u2192", LIBRATION_TR_NOOP("ViewControls", "vorwärts")},
    {"ArrowUp", "\u00BB", LIBRATION_TR_NOOP("ViewControls", "schneller")},
    {"ArrowDown", "\u00AB", LIBRATION_TR_NOOP("ViewControls", "langsamer")},
    {"PageUp", "\u2295", LIBRATION_TR_NOOP("ViewControls", "größerer Schritt")},
    {"PageDown", "\u2296", LIBRATION_TR_NOOP("ViewControls", "kleinerer Schritt")},
    {"t", "\u25F7", LIBRATION_TR_NOOP("ViewControls", "Datum und Zeit")},
    {"o", "\u2299", LIBRATION_TR_NOOP("ViewControls", "Beobachtungsort")},
    {"h", "\u2B06", LIBRATION_TR_NOOP("ViewControls", "Zenit oben / Norden oben")},
    {"F2", "\u223F", LIBRATION_TR_NOOP("ViewControls", "L und B über den Monat")},
    {"F1", "\u2328", LIBRATION_TR_NOOP("ViewControls", "die Tasten")},
    {"s", "\u25A3", LIBRATION_TR_NOOP("ViewControls", "das Bild speichern")},
    {"Escape", "\u21A9", LIBRATION_TR_NOOP("ViewControls", "zurück zur Simulation")},
};
// Started as the real Moon alone, Esc ends the program.
const ViewKey MoonEndKey = {"Escape", "\u2715",
                            LIBRATION_TR_NOOP("ViewControls", "das Programm beenden")};

// Over either view, the key that showed the picture takes it away again.
const ViewKey KeyTableKeys[] = {
    {"F1", "\u2715", LIBRATION_TR_NOOP("ViewControls", "die Übersicht schließen")}};
const ViewKey ChartKeys[] = {
    {"F2", "\u2715", LIBRATION_TR_NOOP("ViewControls", "die Kurven schließen")}};

struct Announced {
  bool Valid = false;
  ActiveView View = ActiveView::Simulation;
  int Direction = 0;
};
Announced announced;

int DirectionOf(ActiveView view) {
  if (view == ActiveView::MoonView || graf::Kern.StepProc == StepMoonView)
    return MoonView.Direction;
  return Sim.Direction < 0 ? -1 : 1;
}

}  // namespace

ActiveView CurrentView() {
  const OverlayDrawing drawing = Overlay.Drawing;
  if (drawing == DrawKeyTable || drawing == DrawMoonKeyTable) return ActiveView::KeyTable;
  if (drawing == DrawChartOverlay || drawing == DrawMoonChartOverlay) return ActiveView::Charts;
  if (graf::Kern.StepProc == StepMoonView) return ActiveView::MoonView;
  return ActiveView::Simulation;
}

const char* ViewName(ActiveView view) {
  switch (view) {
    case ActiveView::MoonView:
      return "moon";
    case ActiveView::KeyTable:
      return "keys";
    case ActiveView::Charts:
      return "charts";
    case ActiveView::Simulation:
      break;
  }
  return "simulation";
}

std::span<const ViewKey> ViewKeys(ActiveView view) {
  switch (view) {
    case ActiveView::MoonView:
      return MoonKeys;
    case ActiveView::KeyTable:
      return KeyTableKeys;
    case ActiveView::Charts:
      return ChartKeys;
    case ActiveView::Simulation:
      break;
  }
  return SimulationKeys;
}

std::string ViewKeyLines(ActiveView view) {
  std::string lines;
  for (ViewKey key : ViewKeys(view)) {
    if (view == ActiveView::MoonView && !MoonVisit.FromSimulation &&
        std::string_view(key.Key) == MoonEndKey.Key)
      key = MoonEndKey;
    lines += key.Key;
    lines += '\t';
    lines += key.Icon;
    lines += '\t';
    lines += platform::Tr("ViewControls", key.Text);
    lines += '\n';
  }
  return lines;
}

void AnnounceActiveView() {
  const ActiveView view = CurrentView();
  const int direction = DirectionOf(view);
  if (announced.Valid && announced.View == view && announced.Direction == direction) return;
  announced = {true, view, direction};
  platform::AnnounceView(ViewName(view), ViewKeyLines(view), direction);
}

void ResetAnnouncedView() {
  announced = Announced{};
}

}  // namespace sim
