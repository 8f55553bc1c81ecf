// SPDX-License-Identifier: GPL-3.0-or-later
// F1's table drawn from a view's table: a white-framed box in the middle of
// the screen, a line a row, the snapshot row spelled from the base name, and
// the screen's font as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "../graphics/GraphicsFixture.h"
#include "graphics/KernGraf.h"
#include "keytable/KeyTable.h"
#include "view/KeyTable.h"
#include "view/ViewRun.h"

namespace {

using graf::Kern;

struct Box {
  int left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  int Width() const { return right - left + 1; }
  int Height() const { return bottom - top + 1; }
};

const view::KeyRow Rows[] = {
    {{{{'e', "e"}, {}}}, "\"e\"", "running or step by step", view::KeyKind::Command},
    {{{{'s', "s"}, {}}}, "\"s\"", nullptr, view::KeyKind::Command},
    {{{{'+', "+"}, {}}}, "\"+\"", "forwards", view::KeyKind::Command},
    {{{{23, "Enter"}, {' ', " "}}}, "any other key", "a frame on", view::KeyKind::Any},
};

class KeyTableDrawingTest : public graftest::PaletteTest {
 protected:
  // The table on a black screen: the box of its White pixels.
  Box Draw(view::KeyTable table, const std::string& baseName) {
    view::InitScreenColours();
    graf::SetFill(255, Kern.Black, Kern.Black);
    graf::FillBar(0, 0, graf::ScreenMaxX() + 1, graf::ScreenMaxY() + 1);
    sim::DrawKeyTable(table, baseName);
    Box b;
    for (int y = 0; y <= graf::ScreenMaxY(); ++y)
      for (int x = 0; x <= graf::ScreenMaxX(); ++x)
        if (Px(x, y) == C(Kern.White)) {
          b.left = std::min(b.left, x);
          b.top = std::min(b.top, y);
          b.right = std::max(b.right, x);
          b.bottom = std::max(b.bottom, y);
        }
    return b;
  }
};

TEST_F(KeyTableDrawingTest, AFramedBoxInTheMiddleALineARowAndTheFontAsItWas) {
  const int fontSize = Kern.DrawCanvas->FontSize(), charHeight = Kern.CharHeight;
  const Box four = Draw(Rows, "libration");
  ASSERT_GT(four.Width(), 0);
  EXPECT_LE(std::abs(four.left - (graf::ScreenMaxX() - four.right)), 1) << "centred across";
  EXPECT_LE(std::abs(four.top - (graf::ScreenMaxY() - four.bottom)), 1) << "centred down";
  // The frame is White all round, the text clear of it inside.
  for (int y = four.top; y <= four.bottom; ++y) {
    ASSERT_EQ(Px(four.left, y), C(Kern.White)) << y;
    ASSERT_EQ(Px(four.right, y), C(Kern.White)) << y;
  }
  for (int x = four.left; x <= four.right; ++x) {
    ASSERT_EQ(Px(x, four.top), C(Kern.White)) << x;
    ASSERT_EQ(Px(x, four.bottom), C(Kern.White)) << x;
  }
  for (int y = four.top + 1; y < four.bottom; ++y) {
    ASSERT_EQ(Px(four.left + 1, y), C(Kern.Black)) << y;
    ASSERT_EQ(Px(four.right - 1, y), C(Kern.Black)) << y;
  }
  EXPECT_EQ(Kern.DrawCanvas->FontSize(), fontSize);
  EXPECT_EQ(Kern.CharHeight, charHeight);

  const Box two = Draw(view::KeyTable(Rows).subspan(2), "libration");
  EXPECT_EQ(four.Height() - two.Height(), 2 * Kern.CharHeight) << "a line a row";

  // The snapshot row names the files: a longer base name, a wider row.
  const std::string longName = "a-much-longer-name-for-the-pictures";
  const Box named = Draw(Rows, longName);
  EXPECT_EQ(named.Width() - four.Width(),
            2 * Kern.DrawCanvas->TextWidth(longName) - 2 * Kern.DrawCanvas->TextWidth("libration"));
}

}  // namespace
