// SPDX-License-Identifier: GPL-3.0-or-later
// Bitmaps in the browser: images in memory with their canvas. A save hands
// the pixels to the page, which encodes them as PNG (the browser's encoder)
// and offers the file as a download; an empty file of the name stays in
// the page's file system, so that the next picture gets the next number.
#include "platform/Bitmap.h"

#include <emscripten.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "platform-web/PixelImage.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"

EM_JS(void, JsDownloadPicture, (const char* name, const void* rgba, int width, int height), {
  Module.page.downloadPicture(UTF8ToString(name), HEAPU8.slice(rgba, rgba + width * height * 4),
                              width, height);
});

namespace platform {

namespace {

[[noreturn]] void ThrowWriteError(const std::string& fileName, const std::string& reason) {
  throw Error(Arg(Tr("Bitmap", "Die Datei \"%1\" kann nicht geschrieben werden: %2"),
                  {FileNameText(fileName), reason}));
}

}  // namespace

void WriteFileWhole(const std::string& fileName, std::string_view data, Existing existing) {
  if (existing == Existing::Keep && NameInUse(fileName))
    throw NameTaken(Arg(Tr("Bitmap", "Die Datei \"%1\" gibt es schon."), {FileNameText(fileName)}));
  const std::string temp = fileName + ".libration-part";
  std::FILE* f = std::fopen(temp.c_str(), "wb");
  if (f == nullptr) ThrowWriteError(fileName, ErrnoText(errno));
  const bool written = std::fwrite(data.data(), 1, data.size(), f) == data.size();
  const int err = written ? 0 : errno;
  if (std::fclose(f) != 0 || !written || std::rename(temp.c_str(), fileName.c_str()) != 0) {
    std::remove(temp.c_str());
    ThrowWriteError(fileName, ErrnoText(err != 0 ? err : EIO));
  }
}

struct Bitmap::Impl {
  PixelImage image;
  Canvas canvas{&image};
  bool monochrome = false;
};

Bitmap::Bitmap() : impl_(std::make_unique<Impl>()) {}
Bitmap::~Bitmap() = default;

void Bitmap::SetSize(int width, int height) {
  impl_->canvas.ReplaceImage(
      PixelImage(std::max(width, 0), std::max(height, 0), ToRawPixel(MakeColor(255, 255, 255))));
}
int Bitmap::Width() const {
  return impl_->image.width;
}
int Bitmap::Height() const {
  return impl_->image.height;
}
void Bitmap::SetMonochrome(bool mono) {
  impl_->monochrome = mono;
}
bool Bitmap::Monochrome() const {
  return impl_->monochrome;
}
Canvas& Bitmap::GetCanvas() {
  return impl_->canvas;
}
const Canvas& Bitmap::GetCanvas() const {
  return impl_->canvas;
}

void Bitmap::LoadFromFile(const std::string& fileName) {
  throw Error(
      Arg(Tr("Bitmap", "Die Datei \"%1\" ist keine lesbare BMP-Datei"), {FileNameText(fileName)}));
}

void Bitmap::SaveToFile(const std::string& fileName, Existing existing) const {
  if (existing == Existing::Keep && NameInUse(fileName))
    throw NameTaken(Arg(Tr("Bitmap", "Die Datei \"%1\" gibt es schon."), {FileNameText(fileName)}));
  if (impl_->image.width <= 0 || impl_->image.height <= 0)
    ThrowWriteError(fileName, ErrnoText(EINVAL));
  std::vector<std::uint8_t> rgba(impl_->image.pixels.size() * 4);
  for (std::size_t i = 0; i < impl_->image.pixels.size(); ++i) {
    RawPixel p = impl_->image.pixels[i];
    // A monochrome bitmap keeps black and white only, as its 1-bit file does.
    if (impl_->monochrome)
      p = (((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF)) >= 3 * 128) ? 0xFFFFFFFF : 0xFF000000;
    rgba[4 * i] = std::uint8_t(p >> 16), rgba[4 * i + 1] = std::uint8_t(p >> 8);
    rgba[4 * i + 2] = std::uint8_t(p), rgba[4 * i + 3] = 255;
  }
  WriteFileWhole(fileName, {}, existing);
  const std::size_t slash = fileName.rfind('/');
  JsDownloadPicture((slash == std::string::npos ? fileName : fileName.substr(slash + 1)).c_str(),
                    rgba.data(), impl_->image.width, impl_->image.height);
}

void DrawBitmap(Canvas& canvas, int x, int y, const Bitmap& bitmap) {
  canvas.CopyRect(x, y, bitmap.GetCanvas(), 0, 0, bitmap.Width(), bitmap.Height());
}

}  // namespace platform
