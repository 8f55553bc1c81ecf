// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon running: its first picture ends the start's tick and stands
// a pace before the first step draws the next, so the window shows it.
#include <gtest/gtest.h>

#include <QTest>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "ephem/Time.h"
#include "graphics/FensterGraf.h"
#include "graphics/Pace.h"
#include "moonview/MoonView.h"
#include "options/Options.h"
#include "script/ScriptedRun.h"

namespace {

using sim::MoonView;

class MoonViewFirstStepTest : public simtest::ProgramFixture {
 protected:
  MoonViewFirstStepTest() : ProgramFixture("libration-moon-first-step-") {}
};

TEST_F(MoonViewFirstStepTest, FirstPictureStandsAPaceBeforeTheFirstStep) {
  constexpr double PaceMs = 300;
  ASSERT_TRUE(StartProgram({"--moon", "2026-12-22T20:00", "--run", "--pace", "300"},
                           [] { return sim::FramesShown() >= 1; }));
  const double shownAt = graf::Pace.Now();
  EXPECT_EQ(sim::FramesShown(), 1);  // the start's tick ended with the first picture
  ASSERT_TRUE(sim::Options.MoonInstant);
  const ephem::Instant start = *sim::Options.MoonInstant;
  EXPECT_EQ(MoonView.At, start);
  ASSERT_TRUE(QTest::qWaitFor([] { return sim::FramesShown() >= 2; }, 5000));
  EXPECT_GE(graf::Pace.Now() - shownAt, PaceMs - 1);
  EXPECT_GT(MoonView.At, start);
}

}  // namespace
