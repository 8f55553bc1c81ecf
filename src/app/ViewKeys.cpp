// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the views, in the order F1 lists them.
#include "app/ViewKeys.h"

#include <algorithm>
#include <array>
#include <cstddef>

#include "graphics/KernGraf.h"
#include "keytable/KeyTable.h"
#include "moonview/MoonView.h"
#include "moonview/MoonVisit.h"
#include "overlay/Overlay.h"
#include "platform/Translate.h"
#include "simulator/Startup.h"
#include "view/KeyCodes.h"
#include "view/ViewServices.h"

namespace sim {

namespace {

using view::Key;
using view::KeyKind;
using view::KeyRow;

constexpr const char* PageKeys = LIBRATION_TR_NOOP("KeyTable", "Bild auf / Bild ab");
constexpr const char* AnyOtherKey = LIBRATION_TR_NOOP("KeyTable", "jede andere Taste");
constexpr const char* CtrlC = LIBRATION_TR_NOOP("KeyTable", "Strg+C");
constexpr const char* EndProgram = LIBRATION_TR_NOOP("KeyTable", "das Programm beenden");
constexpr const char* ThisTable = LIBRATION_TR_NOOP("KeyTable", "diese Übersicht");

constexpr Key Space = {' ', " "};  // stands for every key the table does not list
constexpr Key CtrlCKey = {0, "c"};

// One table out of its parts, at compile time.
template <std::size_t... N>
constexpr auto Join(const std::array<KeyRow, N>&... parts) {
  std::array<KeyRow, (N + ...)> all{};
  auto at = all.begin();
  ((at = std::copy(parts.begin(), parts.end(), at)), ...);
  return all;
}

// The keys that steer both the simulation and the real Moon's view.
constexpr std::array<KeyRow, 4> SteeringRows = {{
    {{Key{view::KeyRunToggle, "e"}},
     "e",
     LIBRATION_TR_NOOP("KeyTable", "Wechsel zwischen Einzelschritten und Lauf"),
     KeyKind::Command},
    {{Key{view::KeyPause, "p"}},
     "p",
     LIBRATION_TR_NOOP("KeyTable", "Pause bis zur nächsten Taste"),
     KeyKind::Command},
    {{Key{view::KeyMinus, "-"}, Key{view::KeyPlus, "+"}},
     "- / +",
     LIBRATION_TR_NOOP("KeyTable", "Richtung umkehren / vorwärts"),
     KeyKind::Command},
    {{Key{view::KeyUp, "ArrowUp"}, Key{view::KeyDown, "ArrowDown"}},
     LIBRATION_TR_NOOP("KeyTable", "Pfeil hoch / runter"),
     LIBRATION_TR_NOOP("KeyTable", "schneller / langsamer"),
     KeyKind::Command},
}};

constexpr std::array<KeyRow, 1> SnapshotRow = {
    {{{Key{view::KeySnapshot, "s"}}, "s", nullptr, KeyKind::Command}}};
constexpr std::array<KeyRow, 1> EndRow = {{{{CtrlCKey}, CtrlC, EndProgram, KeyKind::Window}}};

// The simulation's keys, as the README's table has them.
constexpr auto Simulation = Join(
    std::array<KeyRow, 1>{
        {{{Space},
          AnyOtherKey,
          LIBRATION_TR_NOOP("KeyTable", "ein Bild weiter (zu Beginn ein Bild je Taste)"),
          KeyKind::Any}}},
    SteeringRows,
    std::array<KeyRow, 2>{{
        {{Key{view::KeyPageUp, "PageUp"}, Key{view::KeyPageDown, "PageDown"}},
         PageKeys,
         LIBRATION_TR_NOOP("KeyTable", "größere / kleinere Schritte"),
         KeyKind::Command},
        {{Key{view::KeyDisc, "z"}},
         "z",
         LIBRATION_TR_NOOP("KeyTable",
                           "die Scheibe des Körpers vom Zentralkörper aus, mit den Messwerten"),
         KeyKind::Command},
    }},
    SnapshotRow,
    std::array<KeyRow, 5>{{
        {{Key{view::KeyF1, "F1"}}, "F1", ThisTable, KeyKind::Over},
        {{Key{view::KeyF2, "F2"}},
         "F2",
         LIBRATION_TR_NOOP("KeyTable",
                           "L und B über einen Umlauf und ihre Schleife, mit dem Punkt von "
                           "jetzt; s darüber speichert sie"),
         KeyKind::Over},
        {{Key{view::KeyF3, "F3"}},
         "F3",
         LIBRATION_TR_NOOP("KeyTable", "der wirkliche Mond jetzt (Esc dort: ein neuer Lauf)"),
         KeyKind::Over},
        {{Key{view::KeyF4, "F4"}},
         "F4",
         LIBRATION_TR_NOOP("KeyTable",
                           "die Scheibe mit jedem Bild neben den Bahnen zeigen / nicht zeigen"),
         KeyKind::Addition},
        {{Key{view::KeyEsc, "Escape"}},
         "Esc",
         LIBRATION_TR_NOOP("KeyTable", "ein neuer Lauf vom Titelbild an"),
         KeyKind::Command},
    }},
    EndRow);

// The real Moon's view steps the instant.
constexpr auto MoonHead = Join(
    std::array<KeyRow, 1>{
        {{{Space},
          AnyOtherKey,
          LIBRATION_TR_NOOP("KeyTable", "ein Schritt weiter (zu Beginn eine Stunde je Taste)"),
          KeyKind::Any}}},
    SteeringRows,
    std::array<KeyRow, 2>{{
        {{Key{view::KeyPageUp, "PageUp"}, Key{view::KeyPageDown, "PageDown"}},
         PageKeys,
         LIBRATION_TR_NOOP("KeyTable",
                           "Schritt: 1 min, 10 min, 1 h, 3 h, 6 h, 12 h, 1 d, 7 d, 1 anom. "
                           "Monat (ohne Schritt)"),
         KeyKind::Command},
        {{Key{view::KeyAskInstant, "t"}},
         "t",
         LIBRATION_TR_NOOP("KeyTable", "fragt nach Datum und Zeit"),
         KeyKind::Command},
    }},
    SnapshotRow,
    std::array<KeyRow, 4>{{
        {{Key{view::KeyZenith, "h"}},
         "h",
         LIBRATION_TR_NOOP("KeyTable",
                           "vom Beobachtungsort: Norden oben / Zenit oben wie am Himmel, mit "
                           "dem Horizont"),
         KeyKind::Command},
        {{Key{view::KeyPlace, "o"}},
         "o",
         LIBRATION_TR_NOOP("KeyTable", "nach dem Beobachtungsort fragen"),
         KeyKind::Command},
        {{Key{view::KeyF1, "F1"}}, "F1", ThisTable, KeyKind::Over},
        {{Key{view::KeyF2, "F2"}},
         "F2",
         LIBRATION_TR_NOOP("KeyTable",
                           "L und B über den anomalistischen Monat um den Zeitpunkt, mit dem "
                           "Modell daneben; s darüber speichert sie"),
         KeyKind::Over},
    }});

// Started on the command line, Esc ends the program.
constexpr auto MoonAlone =
    Join(MoonHead, std::array<KeyRow, 1>{{{{Key{view::KeyEsc, "Escape"}, CtrlCKey},
                                           LIBRATION_TR_NOOP("KeyTable", "Esc / Strg+C"),
                                           EndProgram,
                                           KeyKind::Command}}});
// Reached from the simulation (F3), Esc goes back to it.
constexpr auto MoonFromSimulation =
    Join(MoonHead,
         std::array<KeyRow, 1>{
             {{{Key{view::KeyEsc, "Escape"}},
               "Esc",
               LIBRATION_TR_NOOP("KeyTable", "zurück: ein neuer Lauf vom Titelbild an"),
               KeyKind::Command}}},
         EndRow);

// Over a view, any key takes the picture away and does nothing else.
constexpr auto OverView =
    Join(std::array<KeyRow, 1>{{{{Space},
                                 LIBRATION_TR_NOOP("KeyTable", "jede Taste"),
                                 LIBRATION_TR_NOOP("KeyTable", "nimmt das Bild weg"),
                                 KeyKind::Any}}},
         EndRow);

// Over the charts, s saves them before they go.
constexpr auto OverCharts = Join(
    std::array<KeyRow, 1>{
        {{{Key{view::KeySnapshot, "s"}},
          "s",
          LIBRATION_TR_NOOP("KeyTable", "die Kurven als Bilddatei speichern und wegnehmen"),
          KeyKind::Over}}},
    OverView);

}  // namespace

view::KeyTable SimulationKeys() {
  return Simulation;
}

view::KeyTable MoonKeys(bool fromSimulation) {
  return fromSimulation ? view::KeyTable(MoonFromSimulation) : view::KeyTable(MoonAlone);
}

view::KeyTable MoonKeys() {
  return MoonKeys(MoonViewFromSimulation());
}

view::KeyTable KeyTableKeys() {
  return OverView;
}

view::KeyTable ChartKeys() {
  return OverCharts;
}

view::KeyTable TitleKeys() {
  return EndRow;
}

void DrawSimulationKeyTable() {
  DrawKeyTable(SimulationKeys(), Startup.BaseName);
}

void DrawMoonKeyTable() {
  DrawKeyTable(MoonKeys(), MoonView.BaseName);
}

view::ViewKeys ActiveKeys() {
  if (const OverlayDrawing shown = ShownOverlay()) {
    return shown == DrawSimulationKeyTable || shown == DrawMoonKeyTable
               ? view::ViewKeys{view::ViewId::KeyTable, KeyTableKeys()}
               : view::ViewKeys{view::ViewId::Charts, ChartKeys()};
  }
  if (graf::Kern.StepProc == StepMoonView) return {view::ViewId::MoonView, MoonKeys()};
  if (view::ServiceTitleShown(view::ViewId::Simulation)) return {view::ViewId::Title, TitleKeys()};
  return {view::ViewId::Simulation, SimulationKeys()};
}

}  // namespace sim
