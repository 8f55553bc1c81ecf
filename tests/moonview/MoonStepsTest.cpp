// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's running steps, as the page-up and page-down keys walk them.
#include <gtest/gtest.h>

#include "moonview/MoonSteps.h"

namespace {

TEST(MoonStepsTest, MoonStepsWalkThroughATeachersUnitsAndStopAtBothEnds) {
  const char* const up[] = {"1 min", "10 min", "1 h", "3 h",          "6 h",
                            "12 h",  "1 d",    "7 d", "1 anom. Monat"};
  Real step = sim::MinStepHours;
  for (const char* text : up) {
    EXPECT_EQ(sim::MoonStepText(step), text);
    step = sim::LargerMoonStep(step);
  }
  EXPECT_NEAR(double(step), 27.55455 * 24, 1e-6) << "the month stays";
  for (int i = 8; i > 0; --i) {
    step = sim::SmallerMoonStep(step);
    EXPECT_EQ(sim::MoonStepText(step), up[i - 1]);
  }
  EXPECT_EQ(sim::MoonStepText(sim::SmallerMoonStep(step)), "1 min") << "a minute stays";
  // A step between two of the sequence (set by hand) goes to its neighbours.
  EXPECT_EQ(double(sim::LargerMoonStep(2)), 3);
  EXPECT_EQ(double(sim::SmallerMoonStep(2)), 1);
  EXPECT_EQ(sim::MoonStepText(2), "2 h");
  EXPECT_EQ(sim::MoonStepText(0.5L), "30 min");
}

}  // namespace
