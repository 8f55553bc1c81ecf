// SPDX-License-Identifier: GPL-3.0-or-later
// Second layer of the graphics library: the pen position with line-to, the
// mapping of a world window onto a pixel viewport, the title screen and the
// question for a real number.
#pragma once

#include <cstdint>
#include <string>

#include "graphics/KernGraf.h"

namespace graf {

struct PenWorldState {
  std::int32_t PenX = 0, PenY = 0;
  std::int32_t ViewLeft = 0, ViewRight = 0, ViewTop = 0, ViewBottom = 0;  // pixels
  Real WorldLeft = 0, WorldRight = 0, WorldBottom = 0, WorldTop = 0;      // world units
  Real ScaleX = 0, ScaleY = 0;  // pixels per world unit, set by SetWorldWindow
};

extern PenWorldState PenWorld;

// ---- Pen position -----------------------------------------------------------
void MovePen(std::int32_t x, std::int32_t y);
void DrawLineTo(std::int32_t x, std::int32_t y, std::int32_t color);

// ---- World coordinates (world y upwards) --------------------------------
void SetViewport(std::int32_t left, std::int32_t right, std::int32_t top, std::int32_t bottom);
void SetWorldWindow(Real left, Real right, Real bottom, Real top);
std::int32_t WorldToScreenX(Real x);  // 2147483647 when out of range
std::int32_t WorldToScreenY(Real y);

// ---- Screens and questions ------------------------------------------------
// The file may be UTF-8 or Windows-1252. False, with nothing drawn, when it
// cannot be read.
bool ShowTitleScreen(const std::string& fileName, const std::string& fontName,
                     const std::string& version, std::int32_t color);
void AskReal(const std::string& prompt, std::string& text, Real& value);

}  // namespace graf
