// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas over a vector device (an SVG file, see PictureFile.h): the
// painter does everything. Lines and outlines run through the centres of the
// pixels the raster rules would set, so the vector picture lies where the
// raster one does; texts stay one text element each (Canvas.cpp). A vector
// canvas has no pixels of its own to read.
#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform-portable/Raster.h"
#include "platform/Canvas.h"
#include "platform/CanvasImpl.h"

namespace platform {

using namespace raster;

// ---------------------------------------------------------------- painter

QPointF Canvas::Impl::Centre(Point p) {
  return QPointF(p.x + 0.5, p.y + 0.5);
}

QPolygonF Canvas::Impl::Centres(const Point* points, int count) const {
  QPolygonF polygon;
  polygon.reserve(count);
  for (int i = 0; i < count; ++i) polygon.append(Centre(points[i]));
  return polygon;
}

QPainter& Canvas::Impl::VectorPainter(bool withPen, bool withBrush) {
  QPainter& p = Painter();
  if (withPen && penStyle == PenStyle::Solid) {
    QPen pen{QColor(ToRgb(penColor))};
    pen.setWidth(1);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::RoundJoin);
    p.setPen(pen);
  } else {
    p.setPen(Qt::NoPen);
  }
  if (withBrush && brushStyle == BrushStyle::Solid)
    p.setBrush(QColor(ToRgb(brushColor)));
  else
    p.setBrush(Qt::NoBrush);
  return p;
}

QRectF Canvas::Impl::CentreBox(const EllipseBox& box) {
  return QRectF(box.left + 0.5, box.top + 0.5, box.right - box.left - 1, box.bottom - box.top - 1);
}

// ---------------------------------------------------------------- shapes

void Canvas::Impl::VectorPolyline(const Point* points, int count, const QRect& touched) {
  VectorPainter(true, false).drawPolyline(Centres(points, count));
  Touch(touched);
}

void Canvas::Impl::VectorPolygon(const Point* points, int count, const QRect& touched) {
  VectorPainter(true, true).drawPolygon(Centres(points, count), Qt::OddEvenFill);
  Touch(touched);
}

void Canvas::Impl::VectorEllipse(const EllipseBox& box, const QRect& touched) {
  QPainter& p = VectorPainter(true, true);
  const bool whole = touched == Clip(box.left, box.top, box.right, box.bottom);
  if (!whole) {
    p.save();
    p.setClipRect(touched);
  }
  p.drawEllipse(CentreBox(box));
  if (!whole) p.restore();
  Touch(touched);
}

void Canvas::Impl::VectorArc(const EllipseBox& box, const ArcAngles& arc, const QRect& touched) {
  constexpr double kSixteenthsPerRadian = 16 * 180 / std::numbers::pi;
  const int span16 = arc.full ? 16 * 360 : int(std::lround(arc.span * kSixteenthsPerRadian));
  VectorPainter(true, false)
      .drawArc(CentreBox(box), int(std::lround(arc.start * kSixteenthsPerRadian)), span16);
  Touch(touched);
}

// ---------------------------------------------------------------- pixels and blocks

void Canvas::Impl::VectorPixel(int x, int y, Color c) {
  Painter().fillRect(QRect(x, y, 1, 1), QColor(ToRgb(c)));
  Touch(QRect(x, y, 1, 1));
}

void Canvas::Impl::VectorCopy(int destX, int destY, const Impl& source, int srcX, int srcY,
                              int width, int height) {
  const QImage& src = *source.image;
  const QRect from = source.Clip(srcX, srcY, (long long)srcX + width, (long long)srcY + height);
  if (from.isEmpty()) return;
  const QPoint to(int(destX + (long long)(from.left() - srcX)),
                  int(destY + (long long)(from.top() - srcY)));
  Painter().drawImage(to, src, from);
  Touch(Clip(to.x(), to.y(), (long long)to.x() + from.width(), (long long)to.y() + from.height()));
}

// ---------------------------------------------------------------- public

Canvas::Canvas(QPaintDevice* device, int width, int height)
    : impl_(std::make_unique<Impl>(device, width, height)) {}

bool Canvas::IsVector() const {
  return impl_->vector != nullptr;
}

void Canvas::EndVector() {
  if (impl_->vector && impl_->painter.isActive()) impl_->painter.end();
}

}  // namespace platform
