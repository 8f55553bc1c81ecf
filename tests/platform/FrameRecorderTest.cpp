// SPDX-License-Identifier: GPL-3.0-or-later
// Recorded frames read back with exactly the pixels they were taken from,
// whether they hold few colours or many.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "TestFolder.h"
#include "platform/Canvas.h"
#include "platform/FrameRecorder.h"

namespace {

namespace fs = std::filesystem;

TEST(FrameRecorder, FramesReadBackExactlyInTheirOrder) {
  const fs::path parent = testfolder::Make("libration-recorder-"), dir = parent / "film";
  QImage image(301, 203, QImage::Format_RGB32);
  platform::Canvas canvas(&image);
  std::vector<QImage> taken;
  platform::StartRecording(dir.string());  // the folder is made
  for (int frame = 0; frame < 12; ++frame) {
    image.fill(Qt::black);
    if (frame % 3 == 0) {  // thousands of colours: more than a palette holds
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
          image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y + frame) % 256));
    } else {  // a few colours, one of them at the last pixel only
      image.setPixel(frame, frame, qRgb(255, 255, 255));
      image.setPixel(image.width() - 1, image.height() - 1, qRgb(1, 2, frame));
    }
    taken.push_back(image.copy());
    platform::RecordFrame(canvas);
  }
  EXPECT_EQ(platform::FinishRecording(), "");
  for (int frame = 0; frame < 12; ++frame) {
    char name[32];
    std::snprintf(name, sizeof name, "frame%06d.png", frame + 1);
    const QImage back(QString::fromStdString((dir / name).string()));
    ASSERT_FALSE(back.isNull()) << name;
    EXPECT_TRUE(back.convertToFormat(QImage::Format_RGB32) == taken[frame]) << name;
  }
  fs::remove_all(parent);
}

}  // namespace
