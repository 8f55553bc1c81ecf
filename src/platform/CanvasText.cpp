// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/CanvasText.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGlyphRun>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <new>

#include "platform/Text.h"
#include "platform/TextScale.h"

namespace platform {

namespace {

constexpr int kDotsPerMeterAt96Dpi = 3780;

}  // namespace

QString ToQString(const std::string& cp1252) {
  return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

void FixResolution(QImage& image) {
  if (image.isNull()) return;
  image.setDotsPerMeterX(kDotsPerMeterAt96Dpi);
  image.setDotsPerMeterY(kDotsPerMeterAt96Dpi);
}

const QFontMetrics& TextEngine::Metrics() const {
  if (fontStale || scaleMeasured != TextScale()) {
    scaleMeasured = TextScale();
    font = QFont(ToQString(fontName));
    const bool courier =
        ToQString(fontName).compare(QStringLiteral("Courier"), Qt::CaseInsensitive) == 0;
    if (courier) {
      font.setStyleHint(QFont::TypeWriter);
      font.setFixedPitch(true);
    }
    font.setPointSize(std::max(ScaledPoints(fontSize), 1));
    font.setBold(fontBold);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);  // whole-pixel advances
    if (courier && !QFontInfo(font).fixedPitch())
      font.setFamily(QFontDatabase::systemFont(QFontDatabase::FixedFont).family());
    // A null image has no resolution of its own; Qt then uses the screen's.
    QPaintDevice* device = vector ? vector : image->isNull() ? nullptr : image;
    metrics.emplace(font, device);
    measures = {metrics->ascent(), metrics->descent(), metrics->height(), metrics->maxWidth()};
    laidOut.clear();
    cells.fill(Cell{});
    masks.fill(Mask{});
    cellsPossible = QFontInfo(font).fixedPitch();
    rawFont = cellsPossible ? QRawFont::fromFont(font) : QRawFont();
    cellsPossible = cellsPossible && rawFont.isValid();
    fontStale = false;
  }
  return *metrics;
}

const TextEngine::Measures& TextEngine::Measured() const {
  Metrics();
  return measures;
}

const TextEngine::Cell& TextEngine::CellOf(unsigned char byte) const {
  Cell& c = cells[byte];
  if (c.kind != Cell::Kind::Unknown) return c;
  c.kind = Cell::Kind::Shaped;
  const QString s = ToQString(std::string(1, char(byte)));
  if (s.size() != 1 || !s[0].isPrint() || s[0].isSpace() != (s[0] == u' ')) return c;
  const QList<quint32> index = rawFont.glyphIndexesForString(s);
  if (index.size() != 1 || index[0] == 0) return c;
  const QList<QPointF> advance = rawFont.advancesForGlyphIndexes(index);
  const qreal x = advance.value(0).x();
  if (advance.size() != 1 || x != std::round(x) || x != metrics->horizontalAdvance(s)) return c;
  c = {Cell::Kind::Glyph, index[0], int(x)};
  return c;
}

// The glyph of a cell drawn by Qt twice, dark on light and light on dark,
// into an image of its own: exact when both set the same pixels, each in
// the pen's colour and nothing else.
const TextEngine::Mask& TextEngine::MaskOf(unsigned char byte) {
  Mask& m = masks[byte];
  if (m.kind != Mask::Kind::Unknown) return m;
  m.kind = Mask::Kind::ByQt;
  const Measures& fm = Measured();
  const int margin = fm.maxWidth + fm.height;
  const QPoint pen(margin, margin + fm.ascent);
  const QSize size(2 * margin + cells[byte].advance, 2 * margin + fm.height);
  const quint32 glyph = cells[byte].glyph;
  const QPointF place(pen);
  const auto render = [&](QRgb background, QRgb ink) {
    QImage scratch(size, QImage::Format_RGB32);
    FixResolution(scratch);
    scratch.fill(background);
    QPainter p(&scratch);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setRenderHint(QPainter::TextAntialiasing, false);
    p.setFont(font);
    p.setPen(QColor(ink));
    QGlyphRun run;
    run.setRawFont(rawFont);
    run.setRawData(&glyph, &place, 1);
    p.drawGlyphRun(QPointF(0, 0), run);
    return scratch;
  };
  constexpr QRgb kDark = 0xff000000, kLight = 0xffffffff;
  const QImage dark = render(kLight, kDark), light = render(kDark, kLight);
  // Qt gives a null image where it gets no memory for the pixels.
  if (dark.isNull() || light.isNull()) throw std::bad_alloc();
  std::vector<GlyphRun> runs;
  for (int y = 0; y < size.height(); ++y) {
    const QRgb* d = reinterpret_cast<const QRgb*>(dark.constScanLine(y));
    const QRgb* l = reinterpret_cast<const QRgb*>(light.constScanLine(y));
    const auto set = [&](int x) { return d[x] == kDark && l[x] == kLight; };
    for (int x = 0; x < size.width();) {
      if (!set(x)) {
        if (d[x] != kLight || l[x] != kDark) return m;  // another colour: not a plain mask
        ++x;
        continue;
      }
      const int from = x;
      while (x < size.width() && set(x)) ++x;
      runs.push_back({y - pen.y(), from - pen.x(), x - pen.x()});
    }
  }
  // A glyph touching the scratch image's border may reach beyond it.
  for (const GlyphRun& r : runs)
    if (r.dy + pen.y() == 0 || r.dy + pen.y() == size.height() - 1 || r.fromX + pen.x() == 0 ||
        r.toX + pen.x() == size.width())
      return m;
  m.runs = std::move(runs);
  m.kind = Mask::Kind::Exact;
  return m;
}

// Draws a text put together from cells with their masks, drawn getting
// the box of the pixels set; false, with nothing drawn, where one cell's
// glyph needs Qt.
// The width of text put together from its cells, or -1 where one byte
// needs shaping.
int TextEngine::CellsWidth(const std::string& text) const {
  Metrics();
  if (!cellsPossible) return -1;
  int width = 0;
  for (const char ch : text) {
    const Cell& c = CellOf(static_cast<unsigned char>(ch));
    if (c.kind != Cell::Kind::Glyph) return -1;
    width += c.advance;
  }
  return width;
}

TextEngine::LaidOut& TextEngine::Layout(const std::string& text) const {
  const QFontMetrics& fm = Metrics();
  if (const auto found = laidOut.find(text); found != laidOut.end()) return found->second;
  if (laidOut.size() >= kLaidOutLimit) laidOut.clear();
  return laidOut.emplace(text, LaidOut{fm.horizontalAdvance(ToQString(text)), 0, std::nullopt})
      .first->second;
}

bool TextEngine::DrawCellsByMask(const raster::PixelRows& rows, long long width, long long height,
                                 QRgb ink, const std::string& text, int x, long long baseline,
                                 QRect& drawn) {
  for (const char ch : text)
    if (MaskOf(static_cast<unsigned char>(ch)).kind != Mask::Kind::Exact) return false;
  long long at = x;
  for (const char ch : text) {
    const unsigned char byte = static_cast<unsigned char>(ch);
    for (const GlyphRun& r : masks[byte].runs) {
      const long long y = baseline + r.dy;
      const long long from = std::max(at + r.fromX, 0LL), to = std::min(at + r.toX, width);
      if (y < 0 || y >= height || from >= to) continue;
      rows.Fill(y, from, to - 1, ink);
      drawn |= QRect(int(from), int(y), int(to - from), 1);
    }
    at += cells[byte].advance;
  }
  return true;
}
}  // namespace platform
