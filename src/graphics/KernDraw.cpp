// SPDX-License-Identifier: GPL-3.0-or-later
// Graphics kernel: lines, the fill settings, filled bars and polygons.
// Colours arrive as colour indices and are looked up in ColorTable at the
// moment of drawing.
#include <cstdint>

#include "graphics/CanvasGuard.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Rounding.h"

namespace graf {

namespace {

// One channel (0 to 255) scaled to the given brightness level.
std::int64_t ScaleChannel(int value, Real level) {
  return RoundToLong(Real(value) / 255 * level);
}

}  // namespace

void DrawLine(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
              std::int32_t color) {
  Canvas().SetPenColor(Fenster.ColorTable[color]);
  const platform::Point line[] = {{x1, y1}, {x2, y2}};
  Canvas().Polyline(line, 2);
}

void SetFill(std::int32_t brightness, std::int32_t fillColor, std::int32_t borderColor) {
  Real level = RoundHalfEven(brightness * 1.15L);
  if (level > 255) level = 255;  // no lower bound: a negative brightness is the caller's
  const platform::Color c = Fenster.ColorTable[fillColor];
  const std::int64_t packed = ScaleChannel(platform::RedOf(c), level) +
                              256 * ScaleChannel(platform::GreenOf(c), level) +
                              65536 * ScaleChannel(platform::BlueOf(c), level);
  Kern.FillColor = static_cast<platform::Color>(packed);
  Canvas().SetBrushColor(Kern.FillColor);
  // Indices are compared, not colours: two indices of one colour still give a border.
  Kern.BorderStyle =
      borderColor == fillColor ? platform::PenStyle::Clear : platform::PenStyle::Solid;
  Kern.BorderColor = borderColor;
}

void FillBar(std::int32_t x, std::int32_t y, std::int32_t width, std::int32_t height) {
  const std::int32_t left = x, top = y, right = x + width, bottom = y + height;
  ScopedCanvasAttributes saved(Canvas());
  Canvas().SetBrushColor(Kern.FillColor);
  Canvas().FillRect(left, top, right, bottom);
  if (Kern.BorderStyle != platform::PenStyle::Solid) return;
  // The outline runs on the right and bottom coordinates, one pixel outside the fill.
  Canvas().SetPenStyle(platform::PenStyle::Solid);
  DrawLine(left, top, right, top, Kern.BorderColor);
  DrawLine(right, top, right, bottom, Kern.BorderColor);
  DrawLine(right, bottom, left, bottom, Kern.BorderColor);
  DrawLine(left, bottom, left, top, Kern.BorderColor);
}

void FillPolygon(std::int32_t count, const platform::Point* points) {
  ScopedCanvasAttributes saved(Canvas());
  Canvas().SetBrushColor(Kern.FillColor);
  Canvas().SetPenStyle(Kern.BorderStyle);  // outline in the pen colour already set
  Canvas().Polygon(points, count);
}

}  // namespace graf
