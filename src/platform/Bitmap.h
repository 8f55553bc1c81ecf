// SPDX-License-Identifier: GPL-3.0-or-later
// Off-screen bitmap with its own canvas, loaded from and saved to BMP files.
// A colour bitmap is saved as 24-bit BMP, a monochrome one as 1-bit BMP; a
// file name ending in ".png" is saved as PNG instead, in the same depths.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/Canvas.h"
#include "platform/Runtime.h"

namespace platform {

// What a save does where a file, folder or link of the same name exists.
enum class Existing { Replace, Keep };

// Thrown by a save with Existing::Keep onto a name that is taken; nothing
// was written.
class NameTaken : public Error {
 public:
  using Error::Error;
};

// Thrown where the data could not all be written to a place that takes it:
// the disk or the device is full or failed.
class WriteFailed : public Error {
 public:
  using Error::Error;
};

// data into fileName whole or not at all: written to a temporary beside it
// and renamed; a device or a FIFO in place. Throws Error with the German
// reason (NameTaken for a kept name, WriteFailed for a full or failed disk).
void WriteFileWhole(const std::string& fileName, std::string_view data, Existing existing);

class Bitmap {
 public:
  Bitmap();  // 0 x 0, colour
  ~Bitmap();
  Bitmap(const Bitmap&) = delete;
  Bitmap& operator=(const Bitmap&) = delete;

  void SetSize(int width, int height);  // contents become white
  int Width() const;
  int Height() const;
  void SetMonochrome(bool mono);
  bool Monochrome() const;
  Canvas& GetCanvas();
  const Canvas& GetCanvas() const;

  void LoadFromFile(const std::string& fileName);  // throws Error when unreadable or not a BMP
  // PNG for a name ending in ".png" (any case), else BMP; whole or not at
  // all; throws Error (NameTaken for a kept file).
  void SaveToFile(const std::string& fileName, Existing existing = Existing::Replace) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// Draws bitmap one to one with its top-left corner at (x, y).
void DrawBitmap(Canvas& canvas, int x, int y, const Bitmap& bitmap);

}  // namespace platform
