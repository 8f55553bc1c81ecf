// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel checks shared by the text tests: where a text cell was filled with
// its background colour.
#pragma once

#include <gtest/gtest.h>

#include "platform/Canvas.h"

namespace graftest {

struct Cell {
  int left, top, width, height;
};

// The cell's corners hold the background; the pixels just left and right of
// it (at its middle row) do not, nor (where asked: a neighbouring cell may
// touch it) those just above and below its right column.
inline void ExpectCell(const platform::Canvas& canvas, const Cell& c, platform::Color background,
                       const char* what, bool checkAbove = true, bool checkBelow = true) {
  SCOPED_TRACE(what);
  const int right = c.left + c.width - 1, bottom = c.top + c.height - 1;
  const int midY = c.top + c.height / 2;
  EXPECT_EQ(canvas.Pixel(c.left, c.top), background) << "top-left " << c.left << "," << c.top;
  EXPECT_EQ(canvas.Pixel(right, c.top), background) << "top-right " << right << "," << c.top;
  EXPECT_EQ(canvas.Pixel(c.left, bottom), background) << "bottom-left " << c.left << "," << bottom;
  EXPECT_EQ(canvas.Pixel(right, bottom), background) << "bottom-right " << right << "," << bottom;
  if (c.left > 0) {
    EXPECT_NE(canvas.Pixel(c.left - 1, midY), background) << "left of the cell";
  }
  EXPECT_NE(canvas.Pixel(right + 1, midY), background) << "right of the cell";
  if (checkAbove && c.top > 0) {
    EXPECT_NE(canvas.Pixel(right, c.top - 1), background) << "above the cell";
  }
  if (checkBelow) {
    EXPECT_NE(canvas.Pixel(right, bottom + 1), background) << "below the cell";
  }
}

}  // namespace graftest
