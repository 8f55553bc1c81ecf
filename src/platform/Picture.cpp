// Pictures from image files, decoded by Qt and converted once to the
// canvas's 32-bit format.
#include "platform/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

#include "platform/Runtime.h"

namespace platform {

PictureLoad LoadPicture(const std::string& fileName, Picture& picture, int& err) {
  // Read here under the name's own bytes: Qt's file names must be valid UTF-8.
  std::error_code ec;
  const auto status = std::filesystem::status(fileName, ec);
  if (std::filesystem::is_directory(status)) {
    err = EISDIR;
    return PictureLoad::CannotOpen;
  }
  // A device or a pipe would be read without end.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return PictureLoad::NotAPicture;
  errno = 0;
  std::FILE* f = std::fopen(fileName.c_str(), "rb");
  if (f == nullptr) {
    err = errno != 0 ? errno : ENOENT;
    return PictureLoad::CannotOpen;
  }
  QByteArray data;
  err = ReadToEnd(f, data);
  std::fclose(f);
  if (err != 0) return PictureLoad::CannotOpen;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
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
  return found.isEmpty() ? std::string() : QFile::encodeName(found).toStdString();
}

}  // namespace platform
