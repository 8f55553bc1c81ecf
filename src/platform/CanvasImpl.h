// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop canvas's state, shared by the files that draw with it: the
// raster side (Canvas.cpp) and the vector side (CanvasVector.cpp). Private
// to the canvas.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRect>
#include <QRectF>
#include <algorithm>
#include <vector>

#include "platform-portable/ChangedTiles.h"
#include "platform-portable/Raster.h"
#include "platform/Canvas.h"
#include "platform/CanvasText.h"

namespace platform {

// ---------------------------------------------------------------- helpers

inline QRgb ToRgb(Color c) {
  return qRgb(RedOf(c), GreenOf(c), BlueOf(c));
}

inline QRect ToQRect(const DirtyRect& r) {
  return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top);
}
inline DirtyRect FromQRect(const QRect& r) {
  return r.isEmpty() ? DirtyRect{} : DirtyRect{r.left(), r.top(), r.right() + 1, r.bottom() + 1};
}

// ---------------------------------------------------------------- state

struct Canvas::Impl {
  QImage* image;                   // null over a vector device
  QPaintDevice* vector = nullptr;  // the vector device, or null
  int vectorWidth = 0, vectorHeight = 0;
  QPainter painter;  // opened on first use, ended before the image is replaced

  Color penColor = MakeColor(0, 0, 0);
  PenStyle penStyle = PenStyle::Solid;
  Color brushColor = MakeColor(255, 255, 255);
  BrushStyle brushStyle = BrushStyle::Solid;
  Color fontColor = MakeColor(0, 0, 0);

  TextEngine text;
  bool painterFontStale = true;

  ChangedTiles changes;
  raster::Crossings crossings;  // reused by Polygon

  explicit Impl(QImage* img) : image(img), text(img, nullptr) { FixResolution(*image); }
  Impl(QPaintDevice* device, int width, int height)
      : image(nullptr),
        vector(device),
        vectorWidth(width),
        vectorHeight(height),
        text(nullptr, device) {}

  int W() const { return vector ? vectorWidth : image->width(); }
  int H() const { return vector ? vectorHeight : image->height(); }

  QPainter& Painter() {
    if (!painter.isActive()) {
      if (vector)
        painter.begin(vector);
      else
        painter.begin(image);
      painter.setRenderHint(QPainter::Antialiasing, false);
      painter.setRenderHint(QPainter::TextAntialiasing, false);
      painterFontStale = true;
    }
    return painter;
  }

  void SetPainterFont() {
    text.Metrics();
    if (painterFontStale) painter.setFont(text.font);
    painterFontStale = false;
  }

  void FontChanged() {
    text.Changed();
    painterFontStale = true;
  }

  raster::PixelRows Rows() { return {image->bits(), image->bytesPerLine(), image->width()}; }
  // Rows for reading only: constBits never detaches a shared image.
  raster::PixelRows SourceRows() const {
    return {const_cast<uchar*>(image->constBits()), image->bytesPerLine(), image->width()};
  }

  // The part of a half-open rectangle inside the image.
  QRect Clip(long long left, long long top, long long right, long long bottom) const {
    return ToQRect(ClipToImage(left, top, right, bottom, W(), H()));
  }

  void Touch(const QRect& r) { changes.Touch(FromQRect(r), W(), H()); }
  void TouchBox(const QRect& r) { changes.TouchBox(FromQRect(r)); }
  void TouchLineTiles(Point a, Point b) { changes.TouchLineTiles(a, b, W(), H()); }

  QRect BoundsOf(const Point* points, int count) const {
    return ToQRect(BoundsOfPoints(points, count, W(), H()));
  }

  // ---- vector device (CanvasVector.cpp)

  static QPointF Centre(Point p);
  QPolygonF Centres(const Point* points, int count) const;
  // The painter with the pen and brush of the canvas, or none where clear.
  QPainter& VectorPainter(bool withPen, bool withBrush);
  // The box of an ellipse through the centres of its outermost pixels.
  static QRectF CentreBox(const raster::EllipseBox& box);

  // The shapes, each touching what it covers of the picture.
  void VectorPolyline(const Point* points, int count, const QRect& touched);
  void VectorPolygon(const Point* points, int count, const QRect& touched);
  void VectorEllipse(const raster::EllipseBox& box, const QRect& touched);
  void VectorArc(const raster::EllipseBox& box, const raster::ArcAngles& arc, const QRect& touched);
  void VectorPixel(int x, int y, Color c);
  // A raster source's pixels drawn as an image.
  void VectorCopy(int destX, int destY, const Impl& source, int srcX, int srcY, int width,
                  int height);
};

}  // namespace platform
