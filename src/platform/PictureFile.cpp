// SVG through Qt's SVG generator into memory, PNG through QImage; both
// reach the disk as a complete temporary file renamed over the target.
#include "platform/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>
#include <cerrno>

#include "platform/Bitmap.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/Translate.h"

namespace platform {

namespace {

constexpr int kDotsPerInch = 96;  // the resolution the canvas measures its fonts at

[[noreturn]] void ThrowWriteError(const std::string& fileName, int err) {
  throw Error(Arg(Tr("PictureFile", "Die Datei \"%1\" kann nicht geschrieben werden: %2"),
                  {FileNameText(fileName), ErrnoText(err != 0 ? err : EIO)}));
}

void WriteFile(const std::string& fileName, const QByteArray& data) {
  WriteFileWhole(fileName, std::string_view(data.constData(), std::size_t(data.size())),
                 Existing::Replace);
}

}  // namespace

struct SvgPicture::Impl {
  QByteArray data;
  QBuffer buffer{&data};
  QSvgGenerator generator;
  std::unique_ptr<Canvas> canvas;  // after the generator: ends its painter first
};

SvgPicture::SvgPicture(int width, int height, const std::string& title)
    : impl_(std::make_unique<Impl>()) {
  impl_->buffer.open(QIODevice::WriteOnly);
  QSvgGenerator& g = impl_->generator;
  g.setOutputDevice(&impl_->buffer);
  g.setSize(QSize(width, height));
  g.setViewBox(QRect(0, 0, width, height));
  g.setResolution(kDotsPerInch);
  g.setTitle(QString::fromStdString(Cp1252ToUtf8(title)));
  impl_->canvas = std::make_unique<Canvas>(&g, width, height);
}

SvgPicture::~SvgPicture() = default;

Canvas& SvgPicture::GetCanvas() {
  return *impl_->canvas;
}

void SvgPicture::SaveToFile(const std::string& fileName) {
  impl_->canvas->EndVector();
  if (impl_->data.isEmpty()) {  // nothing drawn: an empty picture all the same
    QPainter painter(&impl_->generator);
  }
  WriteFile(fileName, impl_->data);
}

void SavePngFile(const Canvas& canvas, const std::string& fileName) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (canvas.IsVector() || !canvas.Image()->save(&buffer, "PNG")) ThrowWriteError(fileName, EINVAL);
  WriteFile(fileName, data);
}

}  // namespace platform
