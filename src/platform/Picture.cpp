// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures from image files, decoded by Qt and converted once to the
// canvas's 32-bit format.
#include "platform/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <algorithm>
#include <cstring>
#include <new>

#include "platform-portable/PictureBytes.h"

namespace platform {

PictureLoad LoadPicture(const std::string& fileName, Picture& picture, int& err, int fitWidth,
                        int fitHeight) {
  // Read here under the name's own bytes: Qt's file names must be valid UTF-8.
  std::string bytes;
  if (const PictureLoad read = ReadPictureBytes(fileName, bytes, err); read != PictureLoad::Done)
    return read;
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // The size from the file's header, before anything is decoded.
  const QSize size = reader.size();
  QSize wanted = size;
  if (size.isValid() && fitWidth > 0 && fitHeight > 0 &&
      (size.width() > fitWidth || size.height() > fitHeight)) {
    wanted = size.scaled(fitWidth, fitHeight, Qt::KeepAspectRatio).expandedTo(QSize(1, 1));
    reader.setScaledSize(wanted);
  }
  // Qt refuses to decode more than its allocation limit (128 MB: a map of
  // 8192 x 4096 pixels); here the limit is what this picture needs. Most
  // formats decode the whole picture and scale it after; JPEG decodes at
  // most twice the size wanted in each direction.
  const long long whole = size.isValid() ? 1LL * size.width() * size.height() : 0;
  const long long pixels =
      reader.format() == "jpeg" ? std::min(whole, 4LL * wanted.width() * wanted.height()) : whole;
  if (pixels > MostDecodedPixels) {
    picture = Picture{};
    picture.Width = size.width();
    picture.Height = size.height();
    return PictureLoad::TooLarge;
  }
  const int defaultLimit = QImageReader::allocationLimit();
  constexpr long long MiB = 1 << 20;
  QImageReader::setAllocationLimit(
      std::max<int>(defaultLimit, static_cast<int>(pixels * 4 / MiB + 1)));
  const QImage image = reader.read();
  QImageReader::setAllocationLimit(defaultLimit);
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
