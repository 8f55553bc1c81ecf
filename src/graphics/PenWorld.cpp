// SPDX-License-Identifier: GPL-3.0-or-later
// Second layer of the graphics library: the pen position with line-to, the
// world-to-screen mapping and the title screen. (AskReal lives with the
// other questions.)
#include "graphics/PenWorld.h"

#include <cmath>
#include <cstdint>
#include <string>

#include "graphics/Rounding.h"
#include "platform/Runtime.h"

namespace graf {

PenWorldState PenWorld;

namespace {

constexpr std::int32_t kOffScreen = 2147483647;  // for either sign

std::int32_t ToPixel(Real r) {
  return std::fabs(r) < kOffScreen ? RoundToInt(r) : kOffScreen;
}

// Pixels per world unit; 0 for an empty world span rather than a division by zero.
Real Scale(std::int32_t pixelFrom, std::int32_t pixelTo, Real worldFrom, Real worldTo) {
  const Real span = worldTo - worldFrom;
  if (span == 0) return 0;
  return (Real(pixelTo) - Real(pixelFrom)) / span;
}

}  // namespace

// ---- Pen position -----------------------------------------------------------

void MovePen(std::int32_t x, std::int32_t y) {
  PenWorld.PenX = x;
  PenWorld.PenY = y;
}

void DrawLineTo(std::int32_t x, std::int32_t y, std::int32_t color) {
  DrawLine(PenWorld.PenX, PenWorld.PenY, x, y, color);
  MovePen(x, y);
}

// ---- World coordinates ------------------------------------------------------

void SetViewport(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom) {
  PenWorld.ViewLeft = left;
  PenWorld.ViewRight = right;
  PenWorld.ViewTop = top;
  PenWorld.ViewBottom = bottom;
}

void SetWorldWindow(Real left, Real right, Real bottom, Real top) {
  PenWorld.WorldLeft = left;
  PenWorld.WorldRight = right;
  PenWorld.WorldBottom = bottom;
  PenWorld.WorldTop = top;
  PenWorld.ScaleX = Scale(PenWorld.ViewLeft, PenWorld.ViewRight, left, right);
  PenWorld.ScaleY = Scale(PenWorld.ViewTop, PenWorld.ViewBottom, bottom, top);
}

std::int32_t WorldToScreenX(Real x) {
  return ToPixel(PenWorld.ViewLeft + (x - PenWorld.WorldLeft) * PenWorld.ScaleX);
}

std::int32_t WorldToScreenY(Real y) {
  return ToPixel(PenWorld.ViewTop + (PenWorld.WorldTop - y) * PenWorld.ScaleY);
}

// ---- Title screen -------------------------------------------------------------

bool ShowTitleScreen(const std::string& fileName, const std::string& fontName,
                     const std::string& version, std::int32_t color) {
  const auto lines = platform::ReadTextLines(fileName);
  if (!lines) return false;
  SetTextCursor(0, 2 * Kern.CharHeight);
  const std::int32_t centreX = ScreenMaxX() / 2;
  std::int32_t y = 0;
  for (std::size_t number = 1; number <= lines->size(); ++number) {
    const std::string& line = (*lines)[number - 1];
    if (number == 1) {
      SetFont(fontName, 16, 1);
      SetTextAlign(1, 0);
      y = 2 * Kern.CharHeight;
      DrawText(centreX, y, line, color);
    } else if (number == 2) {
      y += Kern.CharHeight;
      DrawText(centreX, y, line, color);
      SetFont(fontName, 12, 0);
      y += Kern.CharHeight;
      DrawText(centreX, y, "(Version: " + version + ")", color);
      SetTextCursor(0, y + Kern.CharHeight);
      SetTextAlign(0, 0);
    } else {
      y += Kern.CharHeight;
      DrawText(0, y, line, color);
      SetTextCursor(0, y + Kern.CharHeight);
    }
  }
  return true;
}

}  // namespace graf
