// SPDX-License-Identifier: GPL-3.0-or-later
// F1's table names the text scale (--zoom, the page's zoom=) in its last
// line where a scale other than 1 is drawn; at the default scale its last
// line is what it was.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "moonmap/MoonMap.h"
#include "overlay/Overlay.h"
#include "platform/TextScale.h"
#include "simulator/SimScreenFixture.h"

namespace {

using graf::Kern;

class KeyTableZoomTest : public simtest::ProgramFixture {
 protected:
  KeyTableZoomTest() : ProgramFixture("libration-key-table-zoom-") {}
  void TearDown() override {
    platform::SetTextScale(1);
    ProgramFixture::TearDown();
  }
  // The table's last line, its bottom on the screen, after F1 over the real
  // Moon; on a screen wide enough for the table in the screen's font.
  int LastLineY(const std::vector<std::string>& args) {
    std::vector<std::string> all = args;
    all.insert(all.end(), {"--moon", "2026-12-22T18:00"});
    if (!StartProgram(all, [] { return graf::Fenster.Started; })) return -1;
    Settle();
    const QImage before = Kern.DrawCanvas->Image()->copy();
    Key(Qt::Key_F1);
    if (!QTest::qWaitFor([] { return sim::OverlayShown(); }, 5000)) return -1;
    const simtest::overlay::Changes c = simtest::overlay::Compare(
        before, *Kern.DrawCanvas->Image(), Colour(Kern.Black), Colour(Kern.White));
    left = c.left + 2 * Kern.CharWidth;     // inside the frame's two cells
    return c.bottom - 2 * Kern.CharHeight;  // two cells above the frame's lower edge
  }
  int left = 0;
};

TEST_F(KeyTableZoomTest, TheLastLineNamesTheTextScaleWhereOneIsSet) {
  const int y = LastLineY({"--window=3840x2160", "--zoom", "2"});
  ASSERT_GT(y, 0);
  simtest::ExpectTextAt(left, y,
                        "Schriftgr\xF6\xDF"
                        "e: --zoom 1, 1.5, 2 oder 3 (auf der Seite zoom=, A+, A-)");
}

TEST_F(KeyTableZoomTest, AtTheDefaultScaleTheLastLineIsAsBefore) {
  const int y = LastLineY({"--window=1920x1080"});
  ASSERT_GT(y, 0);
  if (sim::MoonMap.Present)
    simtest::ExpectTextAt(left, y,
                          "Mondkarte: USGS Astrogeology Research Program und Clementine-Daten "
                          "(gemeinfrei)");
  else
    simtest::ExpectTextAt(left, y,
                          "Die n\xE4"
                          "chste Taste schlie\xDF"
                          "t diese \xDC"
                          "bersicht.");
}

}  // namespace
