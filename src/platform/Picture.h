// SPDX-License-Identifier: GPL-3.0-or-later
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

enum class PictureLoad { Done, CannotOpen, NotAPicture, TooLarge };

// The most pixels a file's picture may have for the decoder to hold it
// whole at 32 bits each (1 GiB); a format that decodes straight to a smaller
// size (JPEG) may have more.
inline constexpr long long MostDecodedPixels = 1LL << 28;

// The picture in the file (a file name), scaled down to fit into
// fitWidth x fitHeight where it is larger (its aspect kept); 0: as it is.
// On CannotOpen err is the errno value; on TooLarge the picture's Width and
// Height are the file's, and it has no pixels.
PictureLoad LoadPicture(const std::string& fileName, Picture& picture, int& err, int fitWidth = 0,
                        int fitHeight = 0);

// The first of the user's and the system's shared data folders
// ($XDG_DATA_HOME, $XDG_DATA_DIRS: /usr/local/share, /usr/share) that
// holds relativeName, as a file name; empty when none does.
std::string FindSharedDataFile(const std::string& relativeName);

}  // namespace platform
