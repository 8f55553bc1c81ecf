// SPDX-License-Identifier: GPL-3.0-or-later
// A vector picture (SVG, every shape one element, text as text) written
// into its file whole or not at all; raster pictures are Bitmaps. File names
// are the system's bytes; failures throw Error with a German reason.
#pragma once

#include <memory>
#include <string>

#include "platform/Canvas.h"

namespace platform {

class SvgPicture {
 public:
  SvgPicture(int width, int height, const std::string& title);  // pixels at 96 dpi; Windows-1252
  ~SvgPicture();
  SvgPicture(const SvgPicture&) = delete;
  SvgPicture& operator=(const SvgPicture&) = delete;

  Canvas& GetCanvas();  // a vector canvas of the picture's size
  // Completes the picture and writes it; nothing can be drawn afterwards.
  void SaveToFile(const std::string& fileName);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// False where SvgPicture cannot write files (the browser's canvas draws pixels).
bool SvgFilesWritable();

}  // namespace platform
