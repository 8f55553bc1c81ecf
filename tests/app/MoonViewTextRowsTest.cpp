// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's screen where the key lines take more than two rows (a
// small window, an upright screen, a larger text scale): the date stamp,
// the titles, the loop and the read-outs move down with them, each text
// where it is drawn, none over another or over the disc, all on the screen.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <ostream>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "moonview/MoonView.h"
#include "simulator/SimScreenFixture.h"

namespace {

using graf::Kern;
using sim::MoonView;
using simtest::ExpectTextAt;

// One case of the suite: the window options and whether an observing place is given, which changes
// the titles and adds read-out rows.
struct Screen {
  const char* name;
  std::vector<std::string> args;
  bool place;
};

// GoogleTest finds this by the argument's namespace and prints the case by name instead of as raw
// bytes.
void PrintTo(const Screen& screen, std::ostream* out) {
  *out << screen.name;
}

// Since the far edges are excluded, two boxes that share an edge do not overlap.
struct Box {
  std::string what;
  int left, top, right, bottom;  // right and bottom excluded
};

// ProgramFixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class MoonViewTextRowsTest : public simtest::ProgramFixture,
                             public testing::WithParamInterface<Screen> {
 protected:
  MoonViewTextRowsTest() : ProgramFixture("libration-moon-text-rows-") {}
  // The setting read-out is expected in MEZ, so the zone must be fixed before the program starts;
  // tzset makes the C library take up the changed variable.
  void SetUp() override {
    ProgramFixture::SetUp();
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }
  void TearDown() override {
    ProgramFixture::TearDown();
    unsetenv("TZ");
    tzset();
  }

  // The text drawn with its bottom at y, and its box.
  void Text(int x, int y, const std::string& text) {
    ExpectTextAt(x, y, text);
    boxes.push_back({text, x, y - Kern.CharHeight, x + Kern.DrawCanvas->TextWidth(text), y});
  }
  // Everything placed so far; GoogleTest builds a new fixture for each case, so the list starts
  // empty.
  std::vector<Box> boxes;
};

TEST_P(MoonViewTextRowsTest, TextsStandApartOnTheScreen) {
  std::vector<std::string> args = GetParam().args;
  args.insert(args.end(), {"--moon", "2026-12-22T20:00"});
  if (GetParam().place) args.insert(args.end(), {"--place", "52.52,13.40"});
  ASSERT_TRUE(StartProgram(args, [] { return graf::Fenster.Started; }));
  Settle();
  const sim::MoonViewState& v = MoonView;
  const int ch = Kern.CharHeight, cw = Kern.CharWidth;
  const int maxX = graf::ScreenMaxX(), maxY = graf::ScreenMaxY();

  const std::vector<std::string> keyLines = sim::MoonKeyLines();
  // With only two key lines nothing would have to move down, and the case would prove nothing.
  ASSERT_GT(keyLines.size(), 2u) << "the key lines wrap on this screen";
  for (std::size_t i = 0; i < keyLines.size(); ++i)
    Text(0, static_cast<int>(i + 1) * ch, keyLines[i]);
  // With four key lines the last one fills 3 * ch to 4 * ch, just where the stamp would stand if
  // HeadShift were 0.
  Text(cw, 4 * ch + v.HeadShift, "2026-12-22 20:00 UTC");
  Text(v.LoopLeft, 5 * ch + v.HeadShift,
       GetParam().place ? "Der wirkliche Mond, vom Beobachtungsort aus gesehen"
                        : "Der wirkliche Mond, von der Erdmitte aus gesehen");
  Text(v.LoopLeft, 6 * ch + v.HeadShift,
       GetParam().place ? "Norden oben, Osten links (\"h\": wie am Himmel)"
                        : "Norden oben, Osten links");
  // The centre pixel counts too: centre 100 and radius 50 cover 50 to 150, so the excluded edge is
  // 151.
  boxes.push_back({"the disc", v.DiscX - v.DiscRadius, v.DiscY - v.DiscRadius,
                   v.DiscX + v.DiscRadius + 1, v.DiscY + v.DiscRadius + 1});
  if (v.ShowLoop) {
    // The literal is split because a hex escape takes in every hex digit after it, and the "b" and
    // "e" of "ber" are such digits.
    Text(v.LoopLeft, v.LoopTop - 3 * ch / 2,
         "Schleife der Scheibenmitte (L, B) \xFC"
         "ber einen");
    Text(v.LoopLeft, v.LoopTop - ch / 2, "anomalistischen Monat (27,55 Tage) um den Zeitpunkt");
    boxes.push_back({"the loop", v.LoopLeft, v.LoopTop, v.LoopLeft + v.LoopSize + 1,
                     v.LoopTop + v.LoopSize + 1});
  }
  // The bottom of a read-out row; row 0 ends three text heights below the loop's square, whether
  // or not the loop is shown.
  const auto readoutY = [&](int row) { return v.LoopTop + v.LoopSize + (3 + row) * ch; };
  Text(v.LoopLeft, readoutY(0), "Datum und Zeit (UTC) = 2026-12-22 20:00:00");
  Text(v.LoopLeft, readoutY(9), "Schrittweite         = 1 h, vorw\xE4rts, Einzelschritte");
  if (GetParam().place)
    Text(v.LoopLeft, readoutY(17), "Untergang            = 06:45 MEZ (UTC+1) = 05:45 UTC");
  // The rows between, whatever their values, to the screen's edge.
  for (int row = 1; row < (GetParam().place ? 17 : 9); ++row)
    if (row != 9 && row != 10)
      boxes.push_back({"read-out row " + std::to_string(row), v.LoopLeft, readoutY(row) - ch,
                       maxX + 1, readoutY(row)});

  // Each box is held against the earlier ones only, so every pair is tested once.
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const Box& b = boxes[i];
    EXPECT_TRUE(b.left >= 0 && b.top >= 0 && b.right <= maxX + 1 && b.bottom <= maxY + 1)
        << b.what << " leaves the screen";
    for (std::size_t j = 0; j < i; ++j) {
      const Box& o = boxes[j];
      // Boxes collide only if they overlap both across and down; a bottom of 48 against a top of
      // 48 passes.
      EXPECT_FALSE(b.left < o.right && o.left < b.right && b.top < o.bottom && o.top < b.bottom)
          << b.what << " over " << o.what;
    }
  }
}

// Only the second case runs without a place and so checks the titles for the Earth's centre. The
// names become parts of test names, so they must be unique and keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, MoonViewTextRowsTest,
    testing::Values(Screen{"smallest_from_a_place", {"--window=640x480"}, true},
                    Screen{"smallest_with_the_loop", {"--window=640x480"}, false},
                    Screen{"tablet_upright", {"--window=768x1024"}, true},
                    Screen{"narrow_upright", {"--window=640x844"}, true},
                    Screen{"phone_upright_zoomed", {"--window=1080x1920", "--zoom", "2"}, true},
                    Screen{"landscape_zoomed", {"--window=1600x1000", "--zoom", "2"}, true}),
    [](const testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
