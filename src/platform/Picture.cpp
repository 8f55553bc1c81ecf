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
#include <new>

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
  const QSize size = reader.size();
  const QImage image = reader.read();
  if (image.isNull()) {
    // A picture that says its size but finds no memory for it is no bad picture.
    if (size.isValid() && QImage(size, QImage::Format_RGB32).isNull()) throw std::bad_alloc();
    return PictureLoad::NotAPicture;
  }
  picture.Width = image.width();
  picture.Height = image.height();
  picture.Pixels.resize(std::size_t(picture.Width) * std::size_t(picture.Height));
  // Row by row: Qt converts a large image on threads of its own, and waits
  // for ever where the memory for their stacks runs out; a row it converts
  // on this one. No second copy of the whole map either.
  for (int y = 0; y < picture.Height; ++y) {
    const QImage row = image.copy(0, y, picture.Width, 1).convertToFormat(QImage::Format_RGB32);
    if (row.isNull()) throw std::bad_alloc();
    std::memcpy(picture.Pixels.data() + std::size_t(y) * picture.Width, row.constScanLine(0),
                std::size_t(picture.Width) * sizeof(RawPixel));
  }
  return PictureLoad::Done;
}

std::string FindSharedDataFile(const std::string& relativeName) {
  const QString found = QStandardPaths::locate(QStandardPaths::GenericDataLocation,
                                               QString::fromStdString(relativeName));
  return found.isEmpty() ? std::string() : QFile::encodeName(found).toStdString();
}

}  // namespace platform
