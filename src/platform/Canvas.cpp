// SPDX-License-Identifier: GPL-3.0-or-later
// Canvas over a Format_RGB32 QImage with the pixel rules of a GDI canvas.
// One QPainter stays open on the image for rectangles, polygon fills and
// text; lines, ellipses, arcs, single pixels and block copies write straight
// into the image memory. The two never conflict: the raster engine draws
// synchronously into that same memory, and Qt deep-copies an image that is
// being painted on instead of sharing it, so scanLine() never detaches
// under the painter.
//
// The canvas over a vector device draws with the painter alone
// (CanvasVector.cpp). Fonts, their measures and the glyph caches are the text
// engine's (CanvasText.h); the pixel rules are shared with the browser
// (Raster.h, ChangedTiles.h); the state both sides draw with is CanvasImpl.h.
#include "platform/Canvas.h"

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "platform-portable/ChangedTiles.h"
#include "platform-portable/Raster.h"
#include "platform/CanvasImpl.h"
#include "platform/CanvasText.h"

namespace platform {

// ---------------------------------------------------------------- helpers

namespace {

using namespace raster;

Color FromRgb(QRgb p) {
  return MakeColor(qRed(p), qGreen(p), qBlue(p));
}

TextObserver textObserver = nullptr;

}  // namespace

// ---------------------------------------------------------------- public

Canvas::Canvas(QImage* image) : impl_(std::make_unique<Impl>(image)) {
  Q_ASSERT(image->isNull() || image->format() == QImage::Format_RGB32);
}

Canvas::~Canvas() = default;

void Canvas::SetPenColor(Color c) {
  impl_->penColor = c;
}
Color Canvas::PenColor() const {
  return impl_->penColor;
}
void Canvas::SetPenStyle(PenStyle s) {
  impl_->penStyle = s;
}
PenStyle Canvas::GetPenStyle() const {
  return impl_->penStyle;
}
void Canvas::SetBrushColor(Color c) {
  impl_->brushColor = c;
}
Color Canvas::BrushColor() const {
  return impl_->brushColor;
}
void Canvas::SetBrushStyle(BrushStyle s) {
  impl_->brushStyle = s;
}
BrushStyle Canvas::GetBrushStyle() const {
  return impl_->brushStyle;
}
void Canvas::SetFontColor(Color c) {
  impl_->fontColor = c;
}
Color Canvas::FontColor() const {
  return impl_->fontColor;
}
std::string Canvas::FontName() const {
  return impl_->text.fontName;
}
int Canvas::FontSize() const {
  return impl_->text.fontSize;
}
bool Canvas::FontBold() const {
  return impl_->text.fontBold;
}

void Canvas::SetFontName(const std::string& name) {
  if (name == impl_->text.fontName) return;
  impl_->text.fontName = name;
  impl_->FontChanged();
}

void Canvas::SetFontSize(int points) {
  if (points == impl_->text.fontSize) return;
  impl_->text.fontSize = points;
  impl_->FontChanged();
}

void Canvas::SetFontBold(bool bold) {
  if (bold == impl_->text.fontBold) return;
  impl_->text.fontBold = bold;
  impl_->FontChanged();
}

int Canvas::TextWidth(const std::string& text) const {
  const int cells = impl_->text.CellsWidth(text);
  return cells >= 0 ? cells : impl_->text.Layout(text).advance;
}

int Canvas::TextHeight(const std::string&) const {
  const TextEngine::Measures& fm = impl_->text.Measured();
  return fm.ascent + fm.descent;
}

void ObserveTexts(TextObserver observer) {
  textObserver = observer;
}

void Canvas::TextOut(int x, int y, const std::string& text) {
  if (text.empty()) return;
  if (textObserver != nullptr) textObserver(text);
  // Over a vector device a text stays one text element.
  const int cellsWidth = impl_->vector ? -1 : impl_->text.CellsWidth(text);
  TextEngine::LaidOut* const laid = cellsWidth >= 0 ? nullptr : &impl_->text.Layout(text);
  const int advance = laid ? laid->advance : cellsWidth;
  const TextEngine::Measures& fm = impl_->text.Measured();
  const long long baseline = (long long)y + fm.ascent;
  const QRect cell = impl_->Clip(x, y, (long long)x + advance, baseline + fm.descent);
  // Glyphs may reach beyond the cell (bearings, bold strokes, accents): a
  // character's width and half a line around it is room enough.
  const long long marginX = fm.maxWidth, marginY = fm.height / 2 + 1;
  const QRect glyphs =
      impl_->Clip(x - marginX, y - marginY, x + advance + marginX, baseline + fm.descent + marginY);
  if (cell.isEmpty() && glyphs.isEmpty()) return;
  const bool background = impl_->brushStyle == BrushStyle::Solid && !cell.isEmpty();
  if (!laid && !impl_->vector) {
    // The background first, as Qt's fill would be: it lies under the glyphs.
    if (background) {
      const PixelRows rows = impl_->Rows();
      const QRgb c = ToRgb(impl_->brushColor);
      for (int row = cell.top(); row <= cell.bottom(); ++row)
        rows.Fill(row, cell.left(), cell.right(), c);
    }
    if (QRect drawn; impl_->text.DrawCellsByMask(
            impl_->Rows(), Width(), Height(), ToRgb(impl_->fontColor), text, x, baseline, drawn)) {
      impl_->Touch(background ? drawn | cell : drawn);
      return;
    }
  }
  QPainter& p = impl_->Painter();
  if (background && laid) p.fillRect(cell, QColor(ToRgb(impl_->brushColor)));
  impl_->SetPainterFont();
  p.setPen(QColor(ToRgb(impl_->fontColor)));
  if (!laid) {
    impl_->text.glyphs.clear();
    impl_->text.glyphPlaces.clear();
    qreal at = x;
    for (const char ch : text) {
      const TextEngine::Cell& c = impl_->text.cells[static_cast<unsigned char>(ch)];
      impl_->text.glyphs.push_back(c.glyph);
      impl_->text.glyphPlaces.emplace_back(at, qreal(baseline));
      at += c.advance;
    }
    QGlyphRun run;
    run.setRawFont(impl_->text.rawFont);
    run.setRawData(impl_->text.glyphs.data(), impl_->text.glyphPlaces.data(),
                   int(impl_->text.glyphs.size()));
    p.drawGlyphRun(QPointF(0, 0), run);
  } else if (impl_->vector) {
    p.drawText(QPoint(x, int(baseline)), ToQString(text));
  } else if (laid->text) {
    p.drawStaticText(QPoint(x, y),
                     *laid->text);  // placed by its top, the ascent above the baseline
  } else if (++laid->uses < 2) {
    p.drawText(QPoint(x, int(baseline)), ToQString(text));
  } else {
    laid->text.emplace(ToQString(text));
    laid->text->setTextFormat(Qt::PlainText);
    laid->text->prepare(QTransform(), impl_->text.font);
    p.drawStaticText(QPoint(x, y), *laid->text);
  }
  impl_->Touch(glyphs);
}

void Canvas::FillRect(int left, int top, int right, int bottom) {
  const QRect r = impl_->Clip(left, top, right, bottom);
  if (r.isEmpty()) return;
  impl_->Painter().fillRect(r, QColor(ToRgb(impl_->brushColor)));
  impl_->Touch(r);
}

void Canvas::Polyline(const Point* points, int count) {
  if (count < 2 || impl_->penStyle == PenStyle::Clear) return;
  const QRect touched = impl_->BoundsOf(points, count);
  if (touched.isEmpty()) return;
  if (impl_->vector) {
    impl_->VectorPolyline(points, count, touched);
    return;
  }
  const PixelRows rows = impl_->Rows();
  const QRgb c = ToRgb(impl_->penColor);
  for (int i = 1; i < count; ++i) {
    DrawLineInto(rows, Width(), Height(), points[i - 1], points[i], c);
    impl_->TouchLineTiles(points[i - 1], points[i]);
  }
  impl_->TouchBox(touched);
}

void Canvas::Polygon(const Point* points, int count) {
  if (count < 2) return;
  const QRect touched = impl_->BoundsOf(points, count);
  if (touched.isEmpty()) return;
  if (impl_->vector) {
    impl_->VectorPolygon(points, count, touched);
    return;
  }
  const PixelRows rows = impl_->Rows();
  if (impl_->brushStyle == BrushStyle::Solid)
    FillPolygonInto(rows, touched.top(), touched.bottom() + 1, points, count,
                    ToRgb(impl_->brushColor), impl_->crossings);
  if (impl_->penStyle == PenStyle::Solid) {
    const QRgb c = ToRgb(impl_->penColor);
    for (int i = 0; i < count; ++i)
      DrawLineInto(rows, Width(), Height(), points[i], points[(i + 1) % count], c);
  }
  impl_->Touch(touched);
}

void Canvas::Ellipse(int left, int top, int right, int bottom) {
  EllipsePart(left, top, right, bottom, {INT_MIN, INT_MIN, INT_MAX, INT_MAX});
}

void Canvas::EllipsePart(int left, int top, int right, int bottom, const DirtyRect& part) {
  const bool pen = impl_->penStyle == PenStyle::Solid;
  const bool brush = impl_->brushStyle == BrushStyle::Solid;
  if (!pen && !brush) return;
  const EllipseBox box = EllipseBoxOf(left, top, right, bottom);
  const QRect touched = impl_->Clip(
      std::max<long long>(box.left, part.left), std::max<long long>(box.top, part.top),
      std::min<long long>(box.right, part.right), std::min<long long>(box.bottom, part.bottom));
  if (touched.isEmpty()) return;
  if (impl_->vector) {
    impl_->VectorEllipse(box, touched);
    return;
  }
  const QRgb inside = ToRgb(impl_->brushColor);
  const QRgb outline = pen ? ToRgb(impl_->penColor) : inside;  // without a pen the same shape
  DrawEllipseInto(impl_->Rows(), box, FromQRect(touched), brush, inside, outline);
  impl_->Touch(touched);
}

void Canvas::Arc(int left, int top, int right, int bottom, int startX, int startY, int endX,
                 int endY) {
  if (impl_->penStyle == PenStyle::Clear) return;
  const EllipseBox box = EllipseBoxOf(left, top, right, bottom);
  const QRect touched = impl_->Clip(box.left, box.top, box.right, box.bottom);
  if (touched.isEmpty()) return;
  const ArcAngles arc = ArcAnglesOf(box, startX, startY, endX, endY);
  if (impl_->vector) {
    impl_->VectorArc(box, arc, touched);
    return;
  }
  DrawArcInto(impl_->Rows(), box, FromQRect(touched), arc, ToRgb(impl_->penColor));
  impl_->Touch(touched);
}

Color Canvas::Pixel(int x, int y) const {
  if (impl_->vector || x < 0 || y < 0 || x >= Width() || y >= Height()) return 0;
  return FromRgb(reinterpret_cast<const QRgb*>(impl_->image->constScanLine(y))[x]);
}

void Canvas::SetPixel(int x, int y, Color c) {
  if (x < 0 || y < 0 || x >= Width() || y >= Height()) return;
  if (impl_->vector) {
    impl_->VectorPixel(x, y, c);
    return;
  }
  reinterpret_cast<QRgb*>(impl_->image->scanLine(y))[x] = ToRgb(c);
  impl_->Touch(QRect(x, y, 1, 1));
}

void Canvas::CopyRect(int destX, int destY, const Canvas& source, int srcX, int srcY, int width,
                      int height) {
  if (source.impl_->vector) return;  // no pixels to copy
  if (impl_->vector) {
    impl_->VectorCopy(destX, destY, *source.impl_, srcX, srcY, width, height);
    return;
  }
  const PixelRows dst = impl_->Rows();  // before the source's: the same memory within one image
  const DirtyRect copied = CopyPixels(dst, Height(), source.impl_->SourceRows(), source.Height(),
                                      destX, destY, srcX, srcY, width, height);
  impl_->Touch(ToQRect(copied));
}

int Canvas::Width() const {
  return impl_->W();
}
int Canvas::Height() const {
  return impl_->H();
}

RawPixel* Canvas::RowForWriting(int y, int left, int right) {
  static_assert(sizeof(RawPixel) == sizeof(QRgb) &&
                ToRawPixel(MakeColor(1, 2, 3)) == qRgb(1, 2, 3));
  Q_ASSERT(!IsVector() && y >= 0 && y < Height() && left >= 0 && left <= right && right <= Width());
  impl_->Touch(QRect(left, y, right - left, 1));
  return reinterpret_cast<RawPixel*>(impl_->image->scanLine(y));
}

DirtyRect Canvas::TakeDirty() {
  return impl_->changes.Take();
}

bool Canvas::HasChanges() const {
  return impl_->changes.HasChanges();
}

std::vector<DirtyRect> Canvas::TakeDirtyAreas() {
  return impl_->changes.TakeAreas(Width(), Height());
}

QImage* Canvas::Image() const {
  return impl_->image;
}

void Canvas::ReplaceImage(QImage image) {
  Q_ASSERT(!impl_->vector);
  Q_ASSERT(image.isNull() || image.format() == QImage::Format_RGB32);
  if (impl_->painter.isActive()) impl_->painter.end();
  *impl_->image = std::move(image);
  FixResolution(*impl_->image);
  impl_->FontChanged();
  impl_->changes.Take();
  impl_->Touch(impl_->image->rect());
}

}  // namespace platform
