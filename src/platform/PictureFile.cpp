// SVG through Qt's SVG generator into memory, PNG through QImage; both
// reach the disk through QSaveFile, which renames a complete temporary file
// over the target.
#include "platform/PictureFile.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSaveFile>
#include <QString>
#include <QSvgGenerator>
#include <cerrno>

#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/Translate.h"

namespace platform {

namespace {

constexpr int kDotsPerInch = 96;  // the resolution the canvas measures its fonts at

[[noreturn]] void ThrowWriteError(const std::string& fileName, int err) {
  std::string text = TrScreen("PictureFile", "Die Datei \"%1\" kann nicht geschrieben werden: %2");
  text.replace(text.find("%1"), 2, fileName);
  text.replace(text.find("%2"), 2, ErrnoText(err != 0 ? err : EIO));
  throw Error(text);
}

void WriteWholeFile(const std::string& fileName, const QByteArray& data) {
  QSaveFile file(QString::fromStdString(NativePath(fileName)));
  errno = 0;
  if (!file.open(QIODevice::WriteOnly)) ThrowWriteError(fileName, errno);
  errno = 0;
  if (file.write(data) != data.size()) {
    const int err = errno;
    file.cancelWriting();
    ThrowWriteError(fileName, err);
  }
  errno = 0;
  if (!file.commit()) ThrowWriteError(fileName, errno);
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
  WriteWholeFile(fileName, impl_->data);
}

void SavePngFile(const Canvas& canvas, const std::string& fileName) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  if (canvas.IsVector() || !canvas.Image()->save(&buffer, "PNG")) ThrowWriteError(fileName, EINVAL);
  WriteWholeFile(fileName, data);
}

}  // namespace platform
