// Pictures from image files, decoded by Qt and converted once to the
// canvas's 32-bit format.
#include "platform/Picture.h"

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <cerrno>
#include <cstring>

#include "platform/Runtime.h"

namespace platform {

Picture LoadPicture(const std::string& fileName) {
  QFile file(QString::fromStdString(NativePath(fileName)));
  errno = 0;
  if (!file.open(QIODevice::ReadOnly)) {
    const int err = errno != 0 ? errno : ENOENT;
    throw Error("Die Datei \"" + fileName + "\" kann nicht gelesen werden: " + ErrnoText(err));
  }
  QImageReader reader(&file);
  const QImage image = reader.read();
  if (image.isNull())
    throw Error("Die Datei \"" + fileName + "\" ist kein lesbares Bild (PNG oder JPEG)");
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  Picture picture;
  picture.Width = rgb.width();
  picture.Height = rgb.height();
  picture.Pixels.resize(std::size_t(picture.Width) * std::size_t(picture.Height));
  for (int y = 0; y < picture.Height; ++y)
    std::memcpy(picture.Pixels.data() + std::size_t(y) * picture.Width, rgb.constScanLine(y),
                std::size_t(picture.Width) * sizeof(RawPixel));
  return picture;
}

}  // namespace platform
