// SPDX-License-Identifier: GPL-3.0-or-later
// "s" over the charts of F2, in-process on the offscreen platform: the
// charts saved as PNG and SVG under the next free number, the picture
// taken away and the screen under it given back; in both views.
#include <gtest/gtest.h>

#include <QImage>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "graphics/FensterGraf.h"
#include "librationcharts/LibrationCharts.h"
#include "overlay/Overlay.h"

namespace {

class ChartSaveTest : public simtest::ProgramFixture {
 protected:
  ChartSaveTest() : ProgramFixture("libration-chart-save-") {}

  // F2, then s: the charts go and the screen is as before.
  void SaveOverKey() {
    const QImage before = graf::Kern.DrawCanvas->Image()->copy();
    Key(Qt::Key_F2);
    ASSERT_TRUE(QTest::qWaitFor([] { return sim::OverlayShown(); }, 5000));
    Key(Qt::Key_S, 's');
    ASSERT_TRUE(QTest::qWaitFor([] { return !sim::OverlayShown(); }, 5000));
    ASSERT_TRUE(WaitTicks(1));
    EXPECT_TRUE(*graf::Kern.DrawCanvas->Image() == before);
  }
  static void ExpectCharts(const std::string& name) {
    const QImage png(QString::fromStdString(name + ".png"));
    EXPECT_EQ(png.width(), sim::ChartFileWidth) << name;
    EXPECT_EQ(png.height(), sim::ChartFileHeight) << name;
    std::ifstream svg(name + ".svg");
    std::string head(64, '\0');
    svg.read(head.data(), 64);
    EXPECT_NE(head.find("<?xml"), std::string::npos) << name;
  }
};

TEST_F(ChartSaveTest, TheModelsChartsAreSavedUnderTheNextFreeNumber) {
  std::ofstream("mond.txt") << "m\n";
  std::ofstream("libration-chart1.svg") << "taken";  // a number taken by either file is passed over
  ASSERT_TRUE(StartProgram({"--lang=de", "--window=800x600", "mond.txt"}, ModelStarted));
  SaveOverKey();
  ExpectCharts("libration-chart2");
  SaveOverKey();
  ExpectCharts("libration-chart3");
  EXPECT_FALSE(std::filesystem::exists("libration-chart1.png"));
  // Any other key only takes the charts away.
  Key(Qt::Key_F2);
  ASSERT_TRUE(QTest::qWaitFor([] { return sim::OverlayShown(); }, 5000));
  Key(Qt::Key_X, 'x');
  ASSERT_TRUE(QTest::qWaitFor([] { return !sim::OverlayShown(); }, 5000));
  EXPECT_FALSE(std::filesystem::exists("libration-chart4.png"));
}

TEST_F(ChartSaveTest, TheRealMoonsChartsAreSavedToo) {
  ASSERT_TRUE(StartProgram({"--lang=de", "--window=800x600", "--moon", "2026-12-22T20:00"},
                           [] { return graf::Fenster.Started; }));
  SaveOverKey();
  ExpectCharts("libration-chart1");
}

}  // namespace
