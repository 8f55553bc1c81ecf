// SPDX-License-Identifier: GPL-3.0-or-later
// The map the disc view paints: the larger one for a large disc.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QColor>
#include <QImage>
#include <filesystem>
#include <string>

#include "../graphics/BandMap.h"
#include "moonmap/MoonMap.h"
#include "simulator/Disc.h"
#include "simulator/SimScreenFixture.h"

namespace {

class DiscMapTest : public simtest::SimScreenTest {};

// A disc over 300 pixels in radius takes the larger map of the package,
// read once; one that cannot be read leaves it with the smaller map.
TEST_F(DiscMapTest, LargeDiscsTakeTheLargerMap) {
  const std::filesystem::path large =
      std::filesystem::temp_directory_path() /
      ("libration-large-map-" + std::to_string(::getpid()) + ".png");
  QImage image(64, 32, QImage::Format_RGB32);
  image.fill(QColor(20, 200, 40));
  ASSERT_TRUE(image.save(QString::fromStdString(large.string())));
  sim::MoonMap = sim::MoonMapState{};
  sim::MoonMap.Present = true;
  sim::MoonMap.Map = graftest::BandMap();
  sim::MoonMap.LargeFile = large.string();
  EXPECT_EQ(sim::MoonMapForRadius(sim::LargeMapRadius), &sim::MoonMap.Map);
  EXPECT_EQ(sim::MoonMapForRadius(sim::LargeMapRadius + 1), &sim::MoonMap.Large);
  EXPECT_EQ(sim::MoonMap.Large.Width, 64);

  StartRun(true, 0.0549L, 6.8L, 256.3L);  // the near side faces the Earth: the map lit
  FillBlack();
  const int cx = 640, cy = 512, R = 320;
  sim::DrawDisc(cx, cy, R);
  int green = 0;
  for (int y = cy - 40; y < cy + 40; ++y)
    for (int x = cx - 40; x < cx + 40; ++x) green += Px(x, y) == platform::MakeColor(20, 200, 40);
  EXPECT_GT(green, 80 * 80 / 2);

  sim::MoonMap.LargeTried = sim::MoonMap.LargePresent = false;
  sim::MoonMap.LargeFile = (large.parent_path() / "fehlt-libration.png").string();
  EXPECT_EQ(sim::MoonMapForRadius(1000), &sim::MoonMap.Map);
  sim::MoonMap = sim::MoonMapState{};
  std::filesystem::remove(large);
}

}  // namespace
