// SPDX-License-Identifier: GPL-3.0-or-later
// The key table over the screen.
#include "keytable/KeyTable.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graphics/KernGraf.h"
#include "moonmap/MoonMap.h"
#include "moonview/MoonView.h"
#include "moonview/MoonVisit.h"
#include "options/Options.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "simulator/Snapshot.h"
#include "simulator/Startup.h"

namespace sim {

namespace {

constexpr std::int32_t Padding = 2;      // character cells around the text inside the frame
constexpr std::int32_t MinFontSize = 6;  // points; smaller is no longer legible

struct KeyRow {
  const char* Key;
  const char* Effect;
};

// The keys that steer both the simulation and the real Moon's view.
const KeyRow SteeringRows[] = {
    {"e", LIBRATION_TR_NOOP("KeyTable", "Wechsel zwischen Einzelschritten und Lauf")},
    {"p", LIBRATION_TR_NOOP("KeyTable", "Pause bis zur nächsten Taste")},
    {"- / +", LIBRATION_TR_NOOP("KeyTable", "Richtung umkehren / vorwärts")},
    {LIBRATION_TR_NOOP("KeyTable", "Pfeil hoch / runter"),
     LIBRATION_TR_NOOP("KeyTable", "schneller / langsamer")},
};

const char* const PageKeys = LIBRATION_TR_NOOP("KeyTable", "Bild auf / Bild ab");

// The simulation's keys, as the README's table has them: the first row,
// the steering rows, the rest.
const KeyRow SimulationFirst = {
    LIBRATION_TR_NOOP("KeyTable", "jede andere Taste"),
    LIBRATION_TR_NOOP("KeyTable", "ein Bild weiter (zu Beginn ein Bild je Taste)")};
const KeyRow SimulationRest[] = {
    {PageKeys, LIBRATION_TR_NOOP("KeyTable", "größere / kleinere Schritte")},
    {"z", LIBRATION_TR_NOOP("KeyTable",
                            "die Scheibe des Körpers vom Zentralkörper aus, mit den Messwerten")},
    {"s", nullptr},  // names the files, see SnapshotEffect
    {"F1", LIBRATION_TR_NOOP("KeyTable", "diese Übersicht")},
    {"F2", LIBRATION_TR_NOOP(
               "KeyTable", "L und B über einen Umlauf und ihre Schleife, mit dem Punkt von jetzt")},
    {"F3", LIBRATION_TR_NOOP("KeyTable", "der wirkliche Mond jetzt (Esc dort: ein neuer Lauf)")},
    {"F4", LIBRATION_TR_NOOP("KeyTable",
                             "die Scheibe mit jedem Bild neben den Bahnen zeigen / nicht zeigen")},
    {"Esc", LIBRATION_TR_NOOP("KeyTable", "ein neuer Lauf vom Titelbild an")},
    {LIBRATION_TR_NOOP("KeyTable", "Strg+C"),
     LIBRATION_TR_NOOP("KeyTable", "das Programm beenden")},
};

// The real Moon's view steps the instant and ends on Esc.
const KeyRow MoonFirst = {
    LIBRATION_TR_NOOP("KeyTable", "jede andere Taste"),
    LIBRATION_TR_NOOP("KeyTable", "ein Schritt weiter (zu Beginn eine Stunde je Taste)")};
const KeyRow MoonStepRow = {
    PageKeys, LIBRATION_TR_NOOP("KeyTable",
                                "Schritt: 1 min, 10 min, 1 h, 3 h, 6 h, 12 h, 1 d, 7 d, 1 anom. "
                                "Monat (ohne Schritt)")};
const KeyRow MoonAskRow = {"t", LIBRATION_TR_NOOP("KeyTable", "fragt nach Datum und Zeit")};
const KeyRow MoonRest[] = {
    MoonStepRow,
    MoonAskRow,
    {"s", nullptr},
    {"h", LIBRATION_TR_NOOP("KeyTable",
                            "vom Beobachtungsort: Norden oben / Zenit oben wie am Himmel, mit "
                            "dem Horizont")},
    {"o", LIBRATION_TR_NOOP("KeyTable", "nach dem Beobachtungsort fragen")},
    {"F1", LIBRATION_TR_NOOP("KeyTable", "diese Übersicht")},
    {"F2", LIBRATION_TR_NOOP("KeyTable",
                             "L und B über den anomalistischen Monat um den Zeitpunkt, mit dem "
                             "Modell daneben")},
};
const KeyRow MoonEnd[] = {
    {LIBRATION_TR_NOOP("KeyTable", "Esc / Strg+C"),
     LIBRATION_TR_NOOP("KeyTable", "das Programm beenden")},
};
// Reached from the simulation (F3), Esc goes back to it.
const KeyRow MoonEndFromSimulation[] = {
    {"Esc", LIBRATION_TR_NOOP("KeyTable", "zurück: ein neuer Lauf vom Titelbild an")},
    {LIBRATION_TR_NOOP("KeyTable", "Strg+C"),
     LIBRATION_TR_NOOP("KeyTable", "das Programm beenden")},
};

std::string SnapshotEffect(const std::string& baseName) {
  const std::string extension = SnapshotExtension();
  const std::string name = platform::FileNameScreen(baseName);
  return platform::TrScreen("KeyTable", "das Bild speichern als ") + name + "1" + extension + ", " +
         name + "2" + extension + ", \x85";
}

// The credit of the map the disc is painted from, where it is the
// program's own or the planetarium package's; empty for none or the user's.
std::string MapCredit() {
  if (!MoonMap.Present || !Options.MoonMap.empty()) return {};
  return platform::TrScreen("KeyTable",
                            "Mondkarte: USGS Astrogeology Research Program und Clementine-Daten "
                            "(gemeinfrei)");
}

// The table of a view whose snapshots are named from baseName.
void DrawRows(const std::string& baseName, const KeyRow& first, std::span<const KeyRow> rest,
              std::span<const KeyRow> end = {}) {
  const graf::KernState& k = graf::Kern;
  const std::string title = platform::TrScreen("KeyTable", "Die Tasten");
  const std::string closing =
      platform::TrScreen("KeyTable", "Die nächste Taste schließt diese Übersicht.");
  const std::string credit = MapCredit();
  std::vector<std::string> keys, effects;
  const auto add = [&](const KeyRow& row) {
    keys.push_back(platform::TrScreen("KeyTable", row.Key));
    effects.push_back(row.Effect != nullptr ? platform::TrScreen("KeyTable", row.Effect)
                                            : SnapshotEffect(baseName));
  };
  add(first);
  for (const KeyRow& row : SteeringRows) add(row);
  for (const KeyRow& row : rest) add(row);
  for (const KeyRow& row : end) add(row);
  std::int32_t keyWidth = 0, textWidth = 0;
  const auto measure = [&] {
    std::int32_t effectWidth = 0;
    keyWidth = 0;
    for (const std::string& key : keys) keyWidth = std::max(keyWidth, k.DrawCanvas->TextWidth(key));
    for (const std::string& effect : effects)
      effectWidth = std::max(effectWidth, k.DrawCanvas->TextWidth(effect));
    textWidth = std::max({keyWidth + 2 * k.CharWidth + effectWidth, k.DrawCanvas->TextWidth(title),
                          k.DrawCanvas->TextWidth(closing), k.DrawCanvas->TextWidth(credit)});
  };
  // A narrow screen (a small window, a projector) takes the table with less
  // room around it, then in a smaller size of the font, so that none of it
  // is cut off.
  const std::int32_t screenWidth = graf::ScreenMaxX() + 1;
  const std::int32_t fontSize = k.DrawCanvas->FontSize();
  std::int32_t size = fontSize, padding = Padding;
  for (measure(); textWidth + 2 * padding * k.CharWidth > screenWidth; measure()) {
    if (padding > 1 && textWidth + 2 * (padding - 1) * k.CharWidth <= screenWidth) {
      --padding;
      break;
    }
    if (size <= MinFontSize) break;
    graf::SetFontSize(--size);
  }
  const std::int32_t width = textWidth + 2 * padding * k.CharWidth;

  const std::int32_t cw = k.CharWidth, ch = k.CharHeight;
  // title, gaps, closing; the credit under it
  const std::int32_t lines = static_cast<std::int32_t>(keys.size()) + 4 + (credit.empty() ? 0 : 1);
  const std::int32_t height = (lines + 2 * padding) * ch;
  const std::int32_t left = std::max((graf::ScreenMaxX() + 1 - width) / 2, 0);
  const std::int32_t top = std::max((graf::ScreenMaxY() + 1 - height) / 2, 0);

  graf::SetFill(255, k.Black, k.White);
  graf::FillBar(left, top, width, height);
  const std::int32_t x = left + padding * cw;
  std::int32_t y = top + (padding + 1) * ch;  // DrawText takes the bottom of the line
  graf::DrawText(x, y, title, k.White);
  y += 2 * ch;
  for (std::size_t i = 0; i < keys.size(); ++i, y += ch) {
    graf::DrawText(x, y, keys[i], k.White);
    graf::DrawText(x + keyWidth + 2 * cw, y, effects[i], k.White);
  }
  graf::DrawText(x, y + ch, closing, k.White);
  if (!credit.empty()) graf::DrawText(x, y + 2 * ch, credit, k.White);
  if (size != fontSize) graf::SetFontSize(fontSize);
}

}  // namespace

void DrawKeyTable() {
  DrawRows(Startup.BaseName, SimulationFirst, SimulationRest);
}

void DrawMoonKeyTable() {
  DrawRows(MoonView.BaseName, MoonFirst, MoonRest,
           MoonVisit.FromSimulation ? std::span<const KeyRow>(MoonEndFromSimulation)
                                    : std::span<const KeyRow>(MoonEnd));
}

}  // namespace sim
