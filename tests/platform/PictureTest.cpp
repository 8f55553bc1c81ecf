// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures read from files: large ones scaled down on reading, too large
// ones refused from their header without being decoded.
#include <gtest/gtest.h>

#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>
#include <fstream>

#include "platform/Picture.h"

namespace {

// A PNG written fast (zlib level 1): a map of one colour to the left, another to the right.
QString HalvesFile(const QTemporaryDir& dir, int width, int height, QImage::Format format) {
  QImage image(width, height, format);
  image.fill(Qt::white);
  for (int y = 0; y < height; ++y)
    std::fill_n(image.scanLine(y) + image.bytesPerLine() / 2, image.bytesPerLine() / 2, 0);
  const QString file = dir.filePath(QStringLiteral("karte-%1x%2.png").arg(width).arg(height));
  QImageWriter writer(file, "png");
  writer.setQuality(80);
  EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
  return file;
}

TEST(Picture, LargePicturesAreReadScaledDownToFit) {
  const QTemporaryDir dir;
  const struct {
    int width, height;
    QImage::Format format;
    int fitWidth, fitHeight, expectedWidth, expectedHeight;
  } cases[] = {
      // Whole: more than Qt decodes by default.
      {8192, 4096, QImage::Format_RGB32, 8192, 4096, 8192, 4096},
      {20000, 10000, QImage::Format_Grayscale8, 8192, 4096, 8192, 4096},
      {4000, 500, QImage::Format_RGB32, 1000, 1000, 1000, 125},  // the aspect kept
      {300, 200, QImage::Format_RGB32, 1000, 1000, 300, 200},    // a small one as it is
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    const QString file = HalvesFile(dir, c.width, c.height, c.format);
    platform::Picture picture;
    int err = 0;
    ASSERT_EQ(platform::LoadPicture(file.toStdString(), picture, err, c.fitWidth, c.fitHeight),
              platform::PictureLoad::Done);
    EXPECT_EQ(picture.Width, c.expectedWidth);
    EXPECT_EQ(picture.Height, c.expectedHeight);
    ASSERT_EQ(picture.Pixels.size(), std::size_t(picture.Width) * std::size_t(picture.Height));
    // The halves stay where they were.
    const std::size_t middleRow = std::size_t(picture.Height / 2) * std::size_t(picture.Width);
    EXPECT_EQ(platform::FromRawPixel(picture.Pixels[middleRow + picture.Width / 4]),
              platform::MakeColor(255, 255, 255));
    EXPECT_EQ(platform::FromRawPixel(picture.Pixels[middleRow + picture.Width * 3 / 4]),
              platform::MakeColor(0, 0, 0));
    QFile::remove(file);
  }
}

TEST(Picture, ATooLargePictureIsRefusedFromItsHeader) {
  const QTemporaryDir dir;
  // A header of 30000 x 30000 pixels and no pixels after it: never decoded.
  const std::string file = dir.filePath("riesig.ppm").toStdString();
  std::ofstream(file, std::ios::binary) << "P6\n30000 30000\n255\n";
  platform::Picture picture;
  int err = 0;
  EXPECT_EQ(platform::LoadPicture(file, picture, err, 8192, 4096), platform::PictureLoad::TooLarge);
  EXPECT_EQ(picture.Width, 30000);
  EXPECT_EQ(picture.Height, 30000);
  EXPECT_TRUE(picture.Pixels.empty());
}

}  // namespace
