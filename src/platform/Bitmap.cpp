// Off-screen bitmap: a Format_RGB32 image with its own canvas. Monochrome
// only decides how the bitmap is saved (thresholded to black and white, as a
// 1-bit BMP); in memory it stays 32-bit like every canvas.
#include "platform/Bitmap.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <algorithm>
#include <cerrno>

#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "platform/WholeFile.h"

namespace platform {

// ---------------------------------------------------------------- helpers

namespace {

[[noreturn]] void ThrowWriteError(const std::string& fileName, const std::string& reason) {
  throw Error(Arg(Tr("Bitmap", "Die Datei \"%1\" kann nicht geschrieben werden: %2"),
                  {FileNameText(fileName), reason}));
}

[[noreturn]] void ThrowReadError(const std::string& fileName, const std::string& reason) {
  throw Error(Arg(Tr("Bitmap", "Die Datei \"%1\" kann nicht gelesen werden: %2"),
                  {FileNameText(fileName), reason}));
}

}  // namespace

// ---------------------------------------------------------------- state

struct Bitmap::Impl {
  QImage image;
  Canvas canvas{&image};  // declared after image: ends its painter before the image goes
  bool monochrome = false;
};

// ---------------------------------------------------------------- public

Bitmap::Bitmap() : impl_(std::make_unique<Impl>()) {}
Bitmap::~Bitmap() = default;

void Bitmap::SetSize(int width, int height) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  if (width == Width() && height == Height()) {  // keep the memory and the open painter
    Canvas& canvas = impl_->canvas;
    const Color brush = canvas.BrushColor();
    canvas.SetBrushColor(MakeColor(255, 255, 255));
    canvas.FillRect(0, 0, width, height);
    canvas.SetBrushColor(brush);
    return;
  }
  QImage fresh(width, height, QImage::Format_RGB32);
  fresh.fill(Qt::white);
  impl_->canvas.ReplaceImage(std::move(fresh));
}

int Bitmap::Width() const {
  return impl_->image.width();
}
int Bitmap::Height() const {
  return impl_->image.height();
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
  QByteArray data;
  int err;
  if (!ReadWholeFile(fileName, data, err)) ThrowReadError(fileName, ErrnoText(err));
  QImage loaded;
  if (!loaded.loadFromData(data, "BMP"))
    throw Error(Arg(Tr("Bitmap", "Die Datei \"%1\" ist keine lesbare BMP-Datei"),
                    {FileNameText(fileName)}));
  impl_->monochrome = loaded.depth() == 1;
  impl_->canvas.ReplaceImage(loaded.convertToFormat(QImage::Format_RGB32));
}

void Bitmap::SaveToFile(const std::string& fileName, Existing existing) const {
  const QImage& image = impl_->image;
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  const char* const format = fileName.ends_with(".png") ? "PNG" : "BMP";
  const bool encoded =
      impl_->monochrome
          ? image.convertToFormat(QImage::Format_Mono, Qt::MonoOnly | Qt::ThresholdDither)
                .save(&buffer, format)
          : image.save(&buffer, format);
  if (!encoded) ThrowWriteError(fileName, ErrnoText(EINVAL));  // e.g. an empty bitmap
  const int err = WriteWholeFile(fileName, data, existing);
  if (err == EEXIST && existing == Existing::Keep)
    throw NameTaken(Arg(Tr("Bitmap", "Die Datei \"%1\" gibt es schon."), {FileNameText(fileName)}));
  if (err != 0) ThrowWriteError(fileName, ErrnoText(err));
}

void DrawBitmap(Canvas& canvas, int x, int y, const Bitmap& bitmap) {
  canvas.CopyRect(x, y, bitmap.GetCanvas(), 0, 0, bitmap.Width(), bitmap.Height());
}

}  // namespace platform
