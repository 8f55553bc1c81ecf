// SPDX-License-Identifier: GPL-3.0-or-later
// Third layer of the graphics library: pen colour, circular arcs, filled
// ellipses and the tilted half-ellipse the simulation draws its bodies with.
// Angles are degrees, counter-clockwise as seen on the screen.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/KernGraf.h"

namespace graf {

void SetPenColor(std::int32_t color);
void DrawEllipse(std::int32_t cx, std::int32_t cy, std::int32_t rx, std::int32_t ry);
// Only the pixels of that ellipse from (x1, y1) to (x2, y2), both corners
// included: a repair of the part something else drew over.
void DrawEllipsePart(std::int32_t cx, std::int32_t cy, std::int32_t rx, std::int32_t ry,
                     std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2);
void DrawArc(std::int32_t cx, std::int32_t cy, std::int32_t r, double startAngle, double endAngle);
void DrawHalfEllipse(std::int32_t cx, std::int32_t cy, std::int32_t a, std::int32_t b,
                     std::int32_t brightness, std::int32_t color, bool outlined, bool filled,
                     double angle);

namespace shapes {
// The snapshot operation as this layer offers it; it passes its arguments on.
void SaveScreenRect(const std::string& fileName, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2);
}  // namespace shapes

}  // namespace graf
