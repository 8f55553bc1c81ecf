// A picture read from an image file (PNG, JPEG, BMP: what Qt reads), held
// as raw pixels in the canvas's own format so that drawing functions copy
// them without converting. Pictures made in memory (tests) fill Pixels.
#pragma once

#include <string>
#include <vector>

#include "platform/Canvas.h"

namespace platform {

struct Picture {
  int Width = 0, Height = 0;
  std::vector<RawPixel> Pixels;  // row by row from the top, Width * Height
};

Picture LoadPicture(const std::string& fileName);  // throws Error when unreadable or no picture

}  // namespace platform
