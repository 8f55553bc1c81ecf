// SPDX-License-Identifier: GPL-3.0-or-later
// The canvas the library draws on, and scoped save and restore of the
// canvas attributes that the library's operations change only for a moment.
// Pen colour and font colour are not among them: where an operation changes
// those, the change lasts.
#pragma once

#include <string>

#include "graphics/KernGraf.h"
#include "platform/Canvas.h"

namespace graf {

inline platform::Canvas& Canvas() {
  return *Kern.DrawCanvas;
}

// Restores pen style, brush colour and brush style when the scope ends.
class ScopedCanvasAttributes {
 public:
  explicit ScopedCanvasAttributes(platform::Canvas& canvas)
      : canvas_(canvas),
        penStyle_(canvas.GetPenStyle()),
        brushColor_(canvas.BrushColor()),
        brushStyle_(canvas.GetBrushStyle()) {}
  ~ScopedCanvasAttributes() {
    canvas_.SetPenStyle(penStyle_);
    canvas_.SetBrushColor(brushColor_);
    canvas_.SetBrushStyle(brushStyle_);
  }
  ScopedCanvasAttributes(const ScopedCanvasAttributes&) = delete;
  ScopedCanvasAttributes& operator=(const ScopedCanvasAttributes&) = delete;

 private:
  platform::Canvas& canvas_;
  platform::PenStyle penStyle_;
  platform::Color brushColor_;
  platform::BrushStyle brushStyle_;
};

// Restores the pen colour when the scope ends, for the few operations that
// draw in a colour of their own without keeping it.
class ScopedPenColor {
 public:
  explicit ScopedPenColor(platform::Canvas& canvas) : canvas_(canvas), color_(canvas.PenColor()) {}
  ~ScopedPenColor() { canvas_.SetPenColor(color_); }
  ScopedPenColor(const ScopedPenColor&) = delete;
  ScopedPenColor& operator=(const ScopedPenColor&) = delete;

 private:
  platform::Canvas& canvas_;
  platform::Color color_;
};

// Restores the font name and size when the scope ends (the text page writes
// in a font of its own).
class ScopedFontNameAndSize {
 public:
  explicit ScopedFontNameAndSize(platform::Canvas& canvas)
      : canvas_(canvas), name_(canvas.FontName()), size_(canvas.FontSize()) {}
  ~ScopedFontNameAndSize() {
    canvas_.SetFontName(name_);
    canvas_.SetFontSize(size_);
  }
  ScopedFontNameAndSize(const ScopedFontNameAndSize&) = delete;
  ScopedFontNameAndSize& operator=(const ScopedFontNameAndSize&) = delete;

 private:
  platform::Canvas& canvas_;
  std::string name_;
  int size_;
};

}  // namespace graf
