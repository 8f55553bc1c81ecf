// Pictures written into files whole or not at all: a vector picture (SVG,
// every shape one element, text as text) and a raster canvas as PNG. File
// names are the system's bytes; failures throw Error with a German reason.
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

// The pixels of a raster canvas as a PNG file.
void SavePngFile(const Canvas& canvas, const std::string& fileName);

}  // namespace platform
