// SPDX-License-Identifier: GPL-3.0-or-later
// Kernel text: anchoring and background of DrawText, the text cursor of
// WriteText and WriteLine, and FormatReal's fields and rounding.
#include <charconv>
#include <clocale>
#include <cmath>
#include <ios>
#include <random>
#include <string>
#include <vector>

#include "GraphicsFixture.h"
#include "PixelChecks.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"

namespace {

using graf::Fenster;
using graf::Kern;
using graftest::Cell;
using platform::Color;
using platform::MakeColor;

class KernTextTest : public graftest::PaletteTest {
 protected:
  void SetUp() override {
    PaletteTest::SetUp();
    graf::SetTextBackground(Kern.Yellow);
  }
  int Width(const std::string& text) { return Screen().TextWidth(text); }
  int Height() { return Screen().TextHeight("T"); }

  bool HasInk(const Cell& c, Color ink) {
    for (int y = c.top; y < c.top + c.height; ++y)
      for (int x = c.left; x < c.left + c.width; ++x)
        if (Px(x, y) == ink) return true;
    return false;
  }
};

TEST_F(KernTextTest, DrawTextAnchorsTheTextCell) {
  const std::string text = "TTT";
  const int w = Width(text), h = Height();
  struct Case {
    std::uint8_t alignH, alignV;
    int left, top;  // expected top-left of the cell for the point (300, 200)
  } const cases[] = {
      {0, 0, 300, 200 - h}, {1, 0, 300 - w / 2, 200 - h},
      {2, 2, 300 - w, 200}, {1, 1, 300 - w / 2, 200 - h / 2},
      {0, 2, 300, 200},     {2, 0, 300 - w, 200 - h},
      {7, 9, 300, 200 - h},  // undefined codes anchor like 0
  };
  for (const auto& c : cases) {
    graf::ClearScreen();
    graf::SetTextAlign(c.alignH, c.alignV);
    graf::DrawText(300, 200, text, Kern.Blue);
    const std::string what =
        "anchoring " + std::to_string(c.alignH) + "," + std::to_string(c.alignV);
    graftest::ExpectCell(Screen(), {c.left, c.top, w, h}, C(Kern.Yellow), what.c_str());
    EXPECT_TRUE(HasInk({c.left, c.top, w, h}, C(Kern.Blue))) << what;
  }
}

TEST_F(KernTextTest, DefaultAnchoringHangsTextAboveThePoint) {
  graf::DrawText(10, 50, "T", Kern.Blue);
  graftest::ExpectCell(Screen(), {10, 50 - Kern.CharHeight, Kern.CharWidth, Kern.CharHeight},
                       C(Kern.Yellow), "T at (10, 50)");
}

TEST_F(KernTextTest, NoBackgroundKeepsThePixelsBetweenTheGlyphs) {
  graf::SetFill(255, Kern.Green, Kern.Green);
  graf::FillBar(250, 250, 100, 50);
  graf::SetTextBackground(-1);
  graf::DrawText(260, 290, "TT", Kern.Blue);
  const Cell cell{260, 290 - Height(), Width("TT"), Height()};
  EXPECT_EQ(Px(cell.left, cell.top), C(Kern.Green));
  EXPECT_EQ(Px(cell.left + cell.width - 1, cell.top + cell.height - 1), C(Kern.Green));
  EXPECT_TRUE(HasInk(cell, C(Kern.Blue)));
}

TEST_F(KernTextTest, DrawTextRestoresTheBrushButKeepsTheFontColour) {
  struct Case {
    int background;
    platform::BrushStyle before;
  } const cases[] = {{Kern.Yellow, platform::BrushStyle::Solid},
                     {Kern.Yellow, platform::BrushStyle::Clear},
                     {-1, platform::BrushStyle::Solid}};
  for (const auto& c : cases) {
    Screen().SetBrushColor(MakeColor(9, 8, 7));
    Screen().SetBrushStyle(c.before);
    graf::SetTextBackground(c.background);
    graf::DrawText(100, 100, "T", Kern.Red);
    EXPECT_EQ(Screen().BrushColor(), MakeColor(9, 8, 7)) << "background " << c.background;
    EXPECT_EQ(Screen().GetBrushStyle(), c.before) << "background " << c.background;
    EXPECT_EQ(Screen().FontColor(), C(Kern.Red)) << "background " << c.background;
  }
}

TEST_F(KernTextTest, WriteTextAdvancesOrWrapsFirst) {
  const std::string text = "TT";
  const int w = Width(text);
  struct Case {
    int startX;
    bool wraps;
  } const cases[] = {
      {100, false}, {graf::ScreenMaxX() - w, false}, {graf::ScreenMaxX() - w + 1, true}};
  for (const auto& c : cases) {
    graf::ClearScreen();
    graf::SetTextCursor(c.startX, 200);
    graf::WriteText(text);
    const int lineX = c.wraps ? Kern.CharWidth : c.startX;
    const int lineY = c.wraps ? 200 + Kern.CharHeight : 200;
    const std::string what = "from x " + std::to_string(c.startX);
    EXPECT_EQ(Kern.TextCursorX, lineX + w) << what;
    EXPECT_EQ(Kern.TextCursorY, lineY) << what;
    // Drawn one line lower than the cursor: the cell's top is on the cursor's line.
    graftest::ExpectCell(Screen(), {lineX, lineY + Kern.CharHeight - Height(), w, Height()},
                         C(Kern.Yellow), what.c_str());
    EXPECT_TRUE(HasInk({lineX, lineY, w, Height()}, C(Kern.Black))) << what;
  }
}

TEST_F(KernTextTest, WriteLineMovesToTheNextLineUntilScreenHeight) {
  const int sh = Kern.ScreenHeight;
  struct Case {
    int startY, endY;
  } const cases[] = {
      {300, 300 + Kern.CharHeight}, {sh - 1, sh - 1 + Kern.CharHeight}, {sh, sh}, {sh + 7, sh + 7}};
  for (const auto& c : cases) {
    graf::SetTextCursor(50, c.startY);
    graf::WriteLine("TT");
    EXPECT_EQ(Kern.TextCursorX, Kern.CharWidth) << "from y " << c.startY;
    EXPECT_EQ(Kern.TextCursorY, c.endY) << "from y " << c.startY;
  }
  graf::ClearScreen();
  graf::SetTextCursor(50, 300);
  graf::WriteLine("TT");
  const Cell cell{50, 300 - Height(), Width("TT"), Height()};
  graftest::ExpectCell(Screen(), cell, C(Kern.Yellow), "line with its bottom on the cursor");
  EXPECT_TRUE(HasInk(cell, C(Kern.Black)));
}

TEST_F(KernTextTest, WriteLineOfNothingOnlyMovesTheCursor) {
  graf::SetTextCursor(50, 300);
  Screen().TakeDirty();
  graf::WriteLine("");
  EXPECT_TRUE(Screen().TakeDirty().Empty());
  EXPECT_EQ(Kern.TextCursorX, Kern.CharWidth);
  EXPECT_EQ(Kern.TextCursorY, 300 + Kern.CharHeight);
}

TEST(FormatReal, FieldsAndRounding) {
  struct Case {
    Real value, format;
    const char* text;
  } const cases[] = {
      {7.26L, 3.1L, "   7.3"},
      {-9.87L, 3.1L, "  -9.9"},
      {7, 5, "    7"},
      {2.5L, 3, "  2"},  // halves to even
      {3.5L, 3, "  4"},
      {-2.5L, 3, " -2"},
      {50, 1, "50"},                    // wider than the field, not cut
      {123456.789L, 3.1L, "123456.8"},  // likewise with decimals
      {0.125L, 1.2L, " 0.12"},          // an exact binary tie goes to even
      {0.375L, 1.2L, " 0.38"},
      {-0.04L, 3.1L, "  -0.0"},      // rounds to zero, keeps its sign
      {-0.4L, 3, "  0"},             // an integer has no negative zero
      {1.5L, 0.5L, "1.50000"},       // no digits before the point: field of d + 2
      {1e13L, 1, "10000000000000"},  // beyond 32 bits
      {7.26, 3.1, "   7.3"},         // double arguments give the same
  };
  for (const auto& c : cases)
    EXPECT_EQ(graf::FormatReal(c.value, c.format), c.text)
        << double(c.value) << " " << double(c.format);
}

// The read-outs' decimals are worked out in integers; whatever the value,
// the text is the library's rounding of the exact binary value.
TEST(FormatReal, DecimalsAreTheLibrarysExactRounding) {
  const auto library = [](Real value, int decimals) {
    char buffer[5000];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, r.ptr);
  };
  std::vector<Real> values = {0,       -0.0L,    0.25L,   0.75L,   -0.25L,    0.125L,
                              0.375L,  0.0625L,  9.96L,   9.95L,   -9.95L,    0.05L,
                              359.95L, -359.95L, 1e-30L,  -1e-30L, 0.999999L, 1e15L + 0.05L,
                              2.5e18L, 4.6e18L,  4.7e18L, 1e300L,  -1e300L,   12345.6789L};
  for (const Real tie : {0.25L, 0.75L, 0.125L, 0.375L, 0.0625L, 0.03125L, 7.5L / 16})
    for (const Real whole : {0.0L, 1.0L, 2.0L, 359.0L, 1e9L})
      for (const Real v : {whole + tie, -(whole + tie)})
        values.insert(values.end(), {v, std::nextafter(v, 1e30L), std::nextafter(v, -1e30L)});
  std::mt19937_64 random(20261222);
  for (int i = 0; i < 20000; ++i) {
    const Real scale = std::ldexp(1.0L, int(random() % 80) - 30);
    const Real unit = Real(random()) / 18446744073709551616.0L;  // [0, 1) with 64 bits
    values.push_back((random() % 2 ? 1 : -1) * unit * scale);
  }
  for (const Real v : values)
    for (int decimals = 1; decimals <= 4; ++decimals)
      ASSERT_EQ(graf::FormatReal(v, Real(decimals) / 10), library(v, decimals))
          << std::hexfloat << v << " with " << decimals;
}

TEST(FormatReal, PointWhateverTheLocale) {
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "de_DE"))
    GTEST_SKIP() << "no German locale installed";
  const std::string text = graf::FormatReal(7.26L, 3.1L);
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(text, "   7.3");
}

}  // namespace
