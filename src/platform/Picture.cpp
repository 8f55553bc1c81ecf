// Pictures from image files, decoded by Qt and converted once to the
// canvas's 32-bit format.
#include "platform/Picture.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <cerrno>
#include <cstring>

#include "platform/Runtime.h"
#include "platform/Text.h"

namespace platform {

PictureLoad LoadPicture(const std::string& fileName, Picture& picture, int& err) {
  const QString name = QString::fromStdString(NativePath(fileName));
  if (QFileInfo(name).isDir()) {
    err = EISDIR;
    return PictureLoad::CannotOpen;
  }
  QFile file(name);
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) {
    err = errno != 0 ? errno : ENOENT;
    return PictureLoad::CannotOpen;
  }
  QImageReader reader(&file);
  const QImage image = reader.read();
  if (image.isNull()) return PictureLoad::NotAPicture;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  picture.Width = rgb.width();
  picture.Height = rgb.height();
  picture.Pixels.resize(std::size_t(picture.Width) * std::size_t(picture.Height));
  for (int y = 0; y < picture.Height; ++y)
    std::memcpy(picture.Pixels.data() + std::size_t(y) * picture.Width, rgb.constScanLine(y),
                std::size_t(picture.Width) * sizeof(RawPixel));
  return PictureLoad::Done;
}

std::string FindSharedDataFile(const std::string& relativeName) {
  const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                               QString::fromStdString(relativeName));
  return found.isEmpty() ? std::string() : Utf8ToCp1252(found.toStdString());
}

}  // namespace platform
