// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop canvas's text engine: the font Qt resolves for the canvas's
// name, size and weight, its measures, and the caches that make the texts
// the frames draw over and over cheap (laid-out texts, and for fixed-pitch
// fonts the glyph of each byte with the pixels Qt sets for it).
#pragma once

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPointF>
#include <QRawFont>
#include <QRect>
#include <QStaticText>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform-portable/Raster.h"

namespace platform {

// Fonts are measured at 96 dpi, the resolution the layouts were made for,
// whatever the display reports.
void FixResolution(QImage& image);

// The canvas's texts are Windows-1252; Qt's are Unicode.
QString ToQString(const std::string& cp1252);

struct TextEngine {
  // Measures the font on image, or on the vector device where image is null.
  TextEngine(QImage* image, QPaintDevice* vector) : image(image), vector(vector) {}
  void Changed() { fontStale = true; }  // after a change of name, size or weight

  QImage* image;
  QPaintDevice* vector;
  std::string fontName = "MS Sans Serif";
  int fontSize = 8;
  bool fontBold = false;

  mutable bool fontStale = true;     // font attributes changed since Metrics()
  mutable double scaleMeasured = 0;  // the text scale the font was resolved at
  mutable QFont font;
  mutable std::optional<QFontMetrics> metrics;
  // The font's measures the texts are placed by, asked of Qt once per font.
  struct Measures {
    int ascent, descent, height, maxWidth;
  };
  mutable Measures measures{};

  // Texts measured in the current font, and laid out once they come a
  // second time: the frames redraw the same labels over and over, and
  // laying out costs far more than drawing.
  struct LaidOut {
    int advance;
    int uses = 0;
    std::optional<QStaticText> text;
  };
  mutable std::unordered_map<std::string, LaidOut> laidOut;
  static constexpr std::size_t kLaidOutLimit = 1024;

  // In a fixed-pitch font with whole-pixel advances a text is its
  // characters side by side: texts that change every frame (the read-outs)
  // are put together from the glyphs of their bytes, without shaping.
  // Per byte: its glyph and advance, once looked up; a byte without a glyph
  // of its own (fallback font, control or format character) is shaped.
  struct Cell {
    enum class Kind : std::uint8_t { Unknown, Glyph, Shaped } kind = Kind::Unknown;
    quint32 glyph = 0;
    int advance = 0;
  };
  // The pixels a cell's glyph sets, as Qt draws it at a whole-pixel pen
  // position: runs of columns per row, relative to the pen on the baseline.
  // Drawing them is exact only for glyphs Qt sets in the pen's colour alone
  // (no antialiasing); a glyph found otherwise keeps being drawn by Qt. The
  // read-outs change every frame, and Qt's text machinery costs far more
  // than their few hundred pixels.
  struct GlyphRun {
    int dy, fromX, toX;  // toX excluded
  };
  struct Mask {
    enum class Kind : std::uint8_t { Unknown, Exact, ByQt } kind = Kind::Unknown;
    std::vector<GlyphRun> runs;
  };
  mutable std::array<Mask, 256> masks;
  mutable bool cellsPossible = false;  // the font is fixed-pitch
  mutable QRawFont rawFont;
  mutable std::array<Cell, 256> cells;
  std::vector<quint32> glyphs;       // reused by TextOut
  std::vector<QPointF> glyphPlaces;  // reused by TextOut

  const QFontMetrics& Metrics() const;
  const Measures& Measured() const;
  const Cell& CellOf(unsigned char byte) const;
  // The glyph of a cell drawn by Qt twice, dark on light and light on dark,
  // into an image of its own: exact when both set the same pixels, each in
  // the pen's colour and nothing else.
  const Mask& MaskOf(unsigned char byte);
  // Draws a text put together from cells with their masks into rows of a
  // width x height image in ink, drawn getting the box of the pixels set;
  // false, with nothing drawn, where one cell's glyph needs Qt.
  bool DrawCellsByMask(const raster::PixelRows& rows, long long width, long long height, QRgb ink,
                       const std::string& text, int x, long long baseline, QRect& drawn);
  // The width of text put together from its cells, or -1 where one byte
  // needs shaping.
  int CellsWidth(const std::string& text) const;
  LaidOut& Layout(const std::string& text) const;
};

}  // namespace platform
