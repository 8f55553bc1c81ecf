// SPDX-License-Identifier: GPL-3.0-or-later
// The key table over the screen.
#include "keytable/KeyTable.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "graphics/KernGraf.h"
#include "moonmap/MoonMap.h"
#include "options/Options.h"
#include "platform/Runtime.h"
#include "platform/TextScale.h"
#include "platform/Translate.h"
#include "view/KeyTable.h"
#include "view/Snapshot.h"

namespace sim {

namespace {

constexpr std::int32_t Padding = 2;      // character cells around the text inside the frame
constexpr std::int32_t MinFontSize = 6;  // points; smaller is no longer legible

std::string SnapshotEffect(const std::string& baseName) {
  const std::string extension = view::SnapshotExtension();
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

// The text scale, named where one other than 1 is drawn (--zoom, or the
// page's zoom= and its pixel density): a start at the default scale keeps its table.
std::string ZoomNote() {
  if (platform::TextScale() == 1) return {};
  return platform::TrScreen("KeyTable",
                            "Schriftgröße: --zoom 1, 1.5, 2 oder 3 (auf der Seite zoom=, A+, A-)");
}

}  // namespace

void DrawKeyTable(view::KeyTable table, const std::string& baseName) {
  const graf::KernState& k = graf::Kern;
  const std::string title = platform::TrScreen("KeyTable", "Die Tasten");
  const std::string closing =
      platform::TrScreen("KeyTable", "Die nächste Taste schließt diese Übersicht.");
  const std::string credit = MapCredit();
  const std::string zoomNote = ZoomNote();
  std::vector<std::string> keys, effects;
  for (const view::KeyRow& row : table) {
    keys.push_back(platform::TrScreen("KeyTable", row.Label));
    effects.push_back(row.Effect != nullptr ? platform::TrScreen("KeyTable", row.Effect)
                                            : SnapshotEffect(baseName));
  }
  std::int32_t keyWidth = 0, textWidth = 0;
  const auto measure = [&] {
    std::int32_t effectWidth = 0;
    keyWidth = 0;
    for (const std::string& key : keys) keyWidth = std::max(keyWidth, k.DrawCanvas->TextWidth(key));
    for (const std::string& effect : effects)
      effectWidth = std::max(effectWidth, k.DrawCanvas->TextWidth(effect));
    textWidth = std::max({keyWidth + 2 * k.CharWidth + effectWidth, k.DrawCanvas->TextWidth(title),
                          k.DrawCanvas->TextWidth(closing), k.DrawCanvas->TextWidth(credit),
                          k.DrawCanvas->TextWidth(zoomNote)});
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
  const std::int32_t lines = static_cast<std::int32_t>(keys.size()) + 4 + (credit.empty() ? 0 : 1) +
                             (zoomNote.empty() ? 0 : 1);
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
  if (!zoomNote.empty()) graf::DrawText(x, y + (credit.empty() ? 2 : 3) * ch, zoomNote, k.White);
  if (size != fontSize) graf::SetFontSize(fontSize);
}

}  // namespace sim
