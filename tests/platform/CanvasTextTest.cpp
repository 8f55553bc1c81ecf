// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas's text cells, checked on an off-screen image: fixed advances,
// the brush behind a text, Windows-1252 and texts drawn again or in parts.
#include "CanvasFixture.h"

namespace platform {
namespace {

using namespace canvastest;

// ---------------------------------------------------------------- text

TEST(CanvasText, CourierAdvancesAreWholePixelsAndFixed) {
  struct Case {
    int points;
    bool bold;
  };
  for (const Case& c : {Case{10, false}, Case{12, false}, Case{16, true}}) {
    SCOPED_TRACE(testing::Message() << c.points << (c.bold ? " bold" : ""));
    Surface s;
    s.canvas.SetFontName("Courier");
    s.canvas.SetFontSize(c.points);
    s.canvas.SetFontBold(c.bold);
    const int t = s.canvas.TextWidth("T");
    EXPECT_GT(t, 0);
    EXPECT_EQ(s.canvas.TextWidth(std::string(37, 'T')), 37 * t);
    EXPECT_EQ(s.canvas.TextWidth("iiii"), s.canvas.TextWidth("WWWW"));
    EXPECT_EQ(s.canvas.TextWidth("\xE4\xB0"), 2 * t);  // one cell per Windows-1252 byte
    EXPECT_GT(s.canvas.TextHeight("T"), t);
  }
}

TEST(CanvasText, SolidBrushFillsExactlyTheCellClearBrushKeepsTheBackground) {
  for (BrushStyle brush : {BrushStyle::Solid, BrushStyle::Clear}) {
    SCOPED_TRACE(brush == BrushStyle::Solid ? "solid" : "clear");
    Surface s;
    s.canvas.SetFontName("Courier");
    s.canvas.SetFontSize(10);
    s.canvas.SetBrushStyle(brush);
    const std::string text = "Tg\xE4";
    const int x = 20, y = 30, w = s.canvas.TextWidth(text), h = s.canvas.TextHeight(text);
    s.canvas.TextOut(x, y, text);
    const Color background = brush == BrushStyle::Solid ? kBrush : kWhite;
    const PixelSet cell = Block(x, y, x + w, y + h);
    const PixelSet glyphs = PixelsOf(s.canvas, kFont);
    EXPECT_FALSE(glyphs.empty());
    for (auto [px, py] : cell) {
      const Color c = s.canvas.Pixel(px, py);
      EXPECT_TRUE(c == background || c == kFont) << px << "," << py;  // no antialiasing
    }
    for (auto p : NonWhite(s.canvas)) EXPECT_TRUE(cell.count(p)) << p.first << "," << p.second;
  }
}

TEST(CanvasText, ConvertsWindows1252Characters) {
  // "a", "ä" and the fallback "?" must each give their own glyph.
  std::vector<PixelSet> glyphs;
  for (const char* text : {"a", "\xE4", "?"}) {
    Surface s;
    s.canvas.SetFontName("Courier");
    s.canvas.SetFontSize(12);
    s.canvas.TextOut(10, 10, text);
    glyphs.push_back(PixelsOf(s.canvas, kFont));
    EXPECT_FALSE(glyphs.back().empty()) << text;
  }
  EXPECT_NE(glyphs[0], glyphs[1]);
  EXPECT_NE(glyphs[1], glyphs[2]);
}

TEST(CanvasText, ATextDrawnAgainGivesTheSamePixels) {
  // Texts are measured once and laid out anew only from their second
  // drawing on: every drawing must still look like the first, also after a
  // change of font and back.
  const struct {
    const char* font;
    int size;
    bool bold;
  } fonts[] = {{"Courier", 10, false}, {"Courier", 16, true}, {"MS Sans Serif", 8, false}};
  for (const auto& f : fonts) {
    SCOPED_TRACE(f.font);
    Surface s(420, 200);
    const auto useFont = [&] {
      s.canvas.SetFontName(f.font);
      s.canvas.SetFontSize(f.size);
      s.canvas.SetFontBold(f.bold);
    };
    useFont();
    const std::string text = " Positionswinkel der Rotationsachse =  12.5\xB0 (\"s\")";
    for (int k = 0; k < 4; ++k) {
      if (k == 3) {  // the font changed in between
        s.canvas.SetFontSize(f.size + 3);
        s.canvas.TextOut(5, 180, "x");
        useFont();
      }
      s.canvas.TextOut(5, 5 + 40 * k, text);
    }
    const QImage first = s.image.copy(0, 0, 420, 40);
    for (int k = 1; k < 4; ++k)
      EXPECT_EQ(s.image.copy(0, 40 * k, 420, 40), first) << "drawing " << k;
  }
}

// Texts in a fixed-pitch font are put together from the glyphs of their
// characters; they must look exactly as the same text laid out whole, which
// the canvas does over a vector device (here an image as well), also where
// they are cut off by the image's edges.
TEST(CanvasText, TextsPutTogetherLookAsLaidOutWhole) {
  const struct {
    const char* font;
    int size;
    bool bold;
  } fonts[] = {{"Courier", 10, false},
               {"Courier", 12, false},
               {"Courier", 16, true},
               {"MS Sans Serif", 8, false}};
  const std::string texts[] = {"  -123.4\xB0", "360.0\xB0",      " Wg_|\xE4\xD6\xDF\x80 {x}",
                               "Tab\there",    "soft\xADhyphen", "mixed \x81 byte"};
  const QPoint places[] = {{7, 5}, {-9, -6}, {250, 26}};
  for (const auto& f : fonts) {
    SCOPED_TRACE(f.font);
    for (const std::string& text : texts)
      for (const QPoint& at : places) {
        SCOPED_TRACE(text);
        SCOPED_TRACE(testing::Message() << "at " << at.x() << "," << at.y());
        Surface raster(300, 40);
        QImage reference(300, 40, QImage::Format_RGB32);
        reference.fill(Qt::white);
        reference.setDotsPerMeterX(3780);
        reference.setDotsPerMeterY(3780);
        Canvas whole(&reference, 300, 40);
        int widths[2];
        int k = 0;
        for (Canvas* c : {&raster.canvas, &whole}) {
          c->SetFontName(f.font);
          c->SetFontSize(f.size);
          c->SetFontBold(f.bold);
          c->SetFontColor(kFont);
          c->SetBrushColor(kBrush);
          c->TextOut(at.x(), at.y(), text);
          widths[k++] = c->TextWidth(text);
        }
        EXPECT_EQ(widths[0], widths[1]);
        EXPECT_FALSE(PixelsOf(raster.canvas, kFont).empty());
        EXPECT_TRUE(raster.image == reference);
      }
  }
}

}  // namespace
}  // namespace platform
