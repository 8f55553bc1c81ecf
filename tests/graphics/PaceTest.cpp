// SPDX-License-Identifier: GPL-3.0-or-later
// Frame pacing on an injected clock: the plan keeps 1000 / d frames a
// second, starts afresh after falling behind, and WaitMs sleeps once to an
// instant more than its time ahead.
#include <gtest/gtest.h>

#include <vector>

#include "graphics/KernGraf.h"
#include "graphics/Pace.h"
#include "platform/Runtime.h"

namespace {

// A clock that moves only when slept on or told to.
struct FakeClock {
  static inline double now = 0;
  static inline std::vector<double> sleeps;  // the instants slept to
  static double Now() { return now; }
  static void SleepUntil(double at) {
    sleeps.push_back(at);
    if (at > now) now = at;
  }
};

class PaceTest : public testing::Test {
 protected:
  void SetUp() override {
    FakeClock::now = 1000;
    FakeClock::sleeps.clear();
    graf::Pace = {FakeClock::Now, FakeClock::SleepUntil};
  }
  void TearDown() override { graf::Pace = {platform::MonotonicMs, platform::SleepUntilMs}; }
};

// Frames whose work varies below the delay start exactly one delay apart.
TEST_F(PaceTest, PlanKeepsTheRateWhateverTheWorkBelowTheDelay) {
  for (const double delay : {2.0, 16.0, 128.0}) {
    SCOPED_TRACE(delay);
    const double start = FakeClock::now;
    double at = 0;
    bool planned = false;
    std::vector<double> starts;
    for (int frame = 0; frame < 50; ++frame) {
      at = graf::PlanFrame(at, planned, graf::Pace.Now(), delay);
      planned = true;
      graf::Pace.SleepUntil(at);
      starts.push_back(graf::Pace.Now());
      FakeClock::now += delay * (frame % 5) / 5;  // drawing, 0 to 0.8 of the delay
    }
    for (std::size_t i = 1; i < starts.size(); ++i)
      EXPECT_NEAR(starts[i] - starts[i - 1], delay, 1e-9) << i;
    EXPECT_EQ(starts.front(), start + delay) << "the first frame one delay after now";
  }
}

TEST_F(PaceTest, LateByUpToOneFrameCatchesUpBeyondItStartsAfresh) {
  struct Case {
    double now;       // when the next frame is planned
    double expected;  // its instant
  } const cases[] = {
      {100, 110},      // on time
      {109.9, 110},    // just before
      {115, 110},      // late within a frame: at once, the plan goes on
      {120, 110},      // exactly one frame behind: still caught up
      {120.5, 130.5},  // more than one frame behind: one delay from now
      {5000, 5010},    // after a pause or a dialog
      {50, 60},        // a plan further ahead than one delay
  };
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(graf::PlanFrame(100, true, c.now, 10), c.expected) << c.now;
  EXPECT_DOUBLE_EQ(graf::PlanFrame(0, false, 50, 10), 60) << "no plan yet";
  // At a 2 ms pace a wake-up up to CatchUpMs late keeps the plan.
  EXPECT_DOUBLE_EQ(graf::PlanFrame(100, true, 111, 2), 102) << "caught up";
  EXPECT_DOUBLE_EQ(graf::PlanFrame(100, true, 112.5, 2), 114.5) << "afresh";
}

TEST_F(PaceTest, WaitMsSleepsOnceToMoreThanItsTime) {
  for (const int ms : {0, 1, 128}) {
    SCOPED_TRACE(ms);
    FakeClock::sleeps.clear();
    const double start = FakeClock::now;
    graf::WaitMs(ms);
    ASSERT_EQ(FakeClock::sleeps.size(), 1u);
    EXPECT_GT(FakeClock::sleeps[0], start + ms);
    EXPECT_LT(FakeClock::sleeps[0], start + ms + 1e-3);
    EXPECT_GT(FakeClock::now, start + ms);
  }
}

}  // namespace
