// Pictures from image files, decoded by Qt and converted once to the
// canvas's 32-bit format.
#include "platform/Picture.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QStandardPaths>
#include <cstring>

#include "platform/PictureBytes.h"

namespace platform {

PictureLoad LoadPicture(const std::string& fileName, Picture& picture, int& err) {
  // Read here under the name's own bytes: Qt's file names must be valid UTF-8.
  std::string bytes;
  if (const PictureLoad read = ReadPictureBytes(fileName, bytes, err); read != PictureLoad::Done)
    return read;
  QByteArray data = QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size()));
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
