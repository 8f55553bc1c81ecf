// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's view on an upright screen (a tablet or phone held
// upright): the disc on top, at least two fifths of the width across, the
// loop and the read-outs below it, all on the screen; the feature names
// inside the disc and off each other at the end of 2100, where they crowd.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "moonview/FeatureLabels.h"
#include "moonview/MoonDisc.h"
#include "moonview/MoonView.h"

namespace {

using graf::Kern;
using sim::MoonView;

class MoonViewUprightTest : public simtest::ProgramFixture,
                            public testing::WithParamInterface<const char*> {
 protected:
  MoonViewUprightTest() : ProgramFixture("libration-upright-") {}
};

TEST_P(MoonViewUprightTest, DiscOnTopLoopAndReadoutsBelow) {
  ASSERT_TRUE(StartProgram({std::string("--window=") + GetParam(), "--moon", "2100-12-31"},
                           [] { return graf::Fenster.Started; }));
  Settle();
  const sim::MoonViewState& v = MoonView;
  const int maxX = graf::ScreenMaxX(), maxY = graf::ScreenMaxY(), ch = Kern.CharHeight;
  ASSERT_GT(maxY, maxX);
  EXPECT_GE(2 * v.DiscRadius, 2 * (maxX + 1) / 5) << "the disc across two fifths of the width";
  EXPECT_GE(v.DiscX - v.DiscRadius, 0);
  EXPECT_LE(v.DiscX + v.DiscRadius, maxX);
  EXPECT_GE(v.DiscY - v.DiscRadius, 6 * ch) << "under the help lines, the date and the titles";
  EXPECT_LT(v.DiscY + v.DiscRadius, v.LoopTop - 2 * ch) << "the loop's titles under the disc";
  EXPECT_TRUE(v.ShowLoop);
  EXPECT_LE(v.LoopLeft + v.LoopSize, maxX);
  EXPECT_LE(v.LoopTop + v.LoopSize + 13 * ch, maxY + 1) << "the read-outs on the screen";

  const sim::DiscPicture picture = sim::MoonDiscPicture(v.Disc);
  std::vector<sim::LabelBox> boxes;
  for (const sim::FeatureMark& m : sim::MoonFeatureMarks(picture)) {
    if (!m.Label) continue;
    const sim::LabelBox b =
        sim::LabelBoxAt(*m.Label, Kern.DrawCanvas->TextWidth(m.Feature->Name), ch);
    for (const sim::LabelBox& other : boxes)
      EXPECT_FALSE(b.Left < other.Right && other.Left < b.Right && b.Top < other.Bottom &&
                   other.Top < b.Bottom)
          << m.Feature->Name;
    boxes.push_back(b);
  }
  EXPECT_GE(boxes.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Screens, MoonViewUprightTest,
                         testing::Values("768x1024", "640x844", "1080x1920"));

}  // namespace
