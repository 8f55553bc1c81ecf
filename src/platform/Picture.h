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

enum class PictureLoad { Done, CannotOpen, NotAPicture };

// The picture in the file (a file name); on CannotOpen err is the errno value.
PictureLoad LoadPicture(const std::string& fileName, Picture& picture, int& err);

// The first of the user's and the system's shared data folders
// ($XDG_DATA_HOME, $XDG_DATA_DIRS: /usr/local/share, /usr/share) that
// holds relativeName, as a file name; empty when none does.
std::string FindSharedDataFile(const std::string& relativeName);

}  // namespace platform
