// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's feature names: each wholly inside the disc and none over
// another, at instants where the limb's features crowd (the end of 2100) and
// at discs from a phone's to a projector's; the names listed first are kept.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ephem/Moon.h"
#include "graphics/KernGraf.h"
#include "moonview/FeatureLabels.h"
#include "moonview/MoonDisc.h"
#include "moonview/MoonView.h"
#include "options/MoonInstant.h"
#include "simulator/SimScreenFixture.h"
#include "view/ViewRun.h"

namespace {

using graf::Kern;

class FeatureLabelsTest : public simtest::SimScreenTest {};

bool Overlap(const sim::LabelBox& a, const sim::LabelBox& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

TEST_F(FeatureLabelsTest, NamesLieInsideTheDiscAndOffEachOther) {
  view::InitScreenColours();
  for (const char* instant : {"2100-12-31", "2100-12-31T12:00", "2026-12-22T20:00", "2027-03-05"})
    for (const std::int32_t radius : {70, 120, 200, 330}) {
      SCOPED_TRACE(std::string(instant) + ", radius " + std::to_string(radius));
      const ephem::Instant at = sim::ParseMoonInstant(instant);
      const std::vector<ephem::MoonSample> month = ephem::MonthSeries(at, 1);
      const sim::MoonDisc d = sim::MoonDiscOf(month[0].Moon, month, 400, 400, radius);
      const std::vector<sim::FeatureMark> marks = sim::MoonFeatureMarks(sim::MoonDiscPicture(d));
      std::vector<sim::LabelBox> boxes;
      for (const sim::FeatureMark& m : marks) {
        if (!m.Label) continue;
        const sim::LabelBox box =
            sim::LabelBoxAt(*m.Label, Kern.DrawCanvas->TextWidth(m.Feature->Name), Kern.CharHeight);
        for (const int x : {box.Left, box.Right})
          for (const int y : {box.Top, box.Bottom})
            EXPECT_LE(std::hypot(x - 400, y - 400), radius) << m.Feature->Name;
        for (const sim::LabelBox& other : boxes)
          EXPECT_FALSE(Overlap(box, other)) << m.Feature->Name;
        boxes.push_back(box);
      }
      if (radius >= 120) {
        EXPECT_GE(boxes.size(), 5u) << "most names stay";
        ASSERT_FALSE(marks.empty());
        EXPECT_TRUE(marks[0].Label) << "the first listed is never left out";
      }
    }
}

// Where nothing is in the way a name stands exactly where it stood alone;
// where one is, it moves by whole half lines and stays off it.
TEST_F(FeatureLabelsTest, ANameMovesOnlyOffAnother) {
  const int cx = 300, cy = 300, R = 200, w = 80, h = 18;
  const platform::Point alone = sim::FeatureLabelPlace(cx, cy, R, 250, 310, w, h);
  const auto free = sim::FreeFeatureLabelPlace(cx, cy, R, 250, 310, w, h, {});
  ASSERT_TRUE(free);
  EXPECT_EQ(free->x, alone.x);
  EXPECT_EQ(free->y, alone.y);
  const sim::LabelBox taken = sim::LabelBoxAt(alone, w, h);
  const auto moved = sim::FreeFeatureLabelPlace(cx, cy, R, 250, 310, w, h, {&taken, 1});
  ASSERT_TRUE(moved);
  EXPECT_FALSE(Overlap(sim::LabelBoxAt(*moved, w, h), taken));
  EXPECT_EQ((moved->y - alone.y) % (h / 2), 0);
  // Wider than the disc: left out.
  EXPECT_FALSE(sim::FreeFeatureLabelPlace(cx, cy, 30, 300, 300, 100, h, {}));
}

}  // namespace
