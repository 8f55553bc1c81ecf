// SPDX-License-Identifier: GPL-3.0-or-later
// The steering keys every view takes, on the view's own state: the wait
// halved down to 2 ms and doubled while it fits, the direction, stepping
// or running, the pause with its hint; any other key is none of them.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "graphics/KernGraf.h"
#include "view/KeyCodes.h"
#include "view/ViewRun.h"

namespace {

// Runs a table of single key presses through view::ExecuteSharedKey. Each row's before state is
// copied into a local State, the call changes that copy in place, and all four fields are compared
// with the row's after state, so a key that alters a field it should leave alone fails too. The
// global graf::Kern.CommandHint is checked beside them, and a second test ends a pause through
// view::SetPaused directly.
struct State {
  std::int32_t delay, direction;
  bool waitForKey, paused;
};

TEST(SharedKeysTest, EachKeyActsOnTheViewsOwnStateAndOtherKeysOnNothing) {
  constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();
  struct Case {
    std::int32_t key;
    State before, after;
    bool taken;
  };
  // Halving is in whole numbers: 3 gives 1, while 2 stays 2. Doubling stops before it overflows:
  // Max / 2 = 1073741823 gives 2147483646, but one more would need 2147483648, so the wait stays
  // and the key still counts as taken. Plus sets the direction to 1, whereas minus flips its sign.
  const Case cases[] = {
      {view::KeyUp, {128, 1, true, false}, {64, 1, true, false}, true},
      {view::KeyUp, {3, 1, true, false}, {1, 1, true, false}, true},
      {view::KeyUp, {2, 1, true, false}, {2, 1, true, false}, true},
      {view::KeyDown, {128, 1, true, false}, {256, 1, true, false}, true},
      {view::KeyDown, {Max / 2, 1, true, false}, {Max / 2 * 2, 1, true, false}, true},
      {view::KeyDown, {Max / 2 + 1, 1, true, false}, {Max / 2 + 1, 1, true, false}, true},
      {view::KeyPlus, {8, -1, true, false}, {8, 1, true, false}, true},
      {view::KeyPlus, {8, 1, true, false}, {8, 1, true, false}, true},
      {view::KeyMinus, {8, 1, true, false}, {8, -1, true, false}, true},
      {view::KeyMinus, {8, -1, true, false}, {8, 1, true, false}, true},
      {view::KeyRunToggle, {8, 1, true, false}, {8, 1, false, false}, true},
      {view::KeyRunToggle, {8, 1, false, false}, {8, 1, true, false}, true},
      {view::KeyPause, {8, 1, false, false}, {8, 1, false, true}, true},
      {'q', {8, -1, false, false}, {8, -1, false, false}, false},
      {view::KeyPageUp, {8, 1, true, false}, {8, 1, true, false}, false},
      {view::KeyEsc, {8, 1, true, false}, {8, 1, true, false}, false},
  };
  const std::string baseName = "libration";
  for (const Case& c : cases) {
    SCOPED_TRACE("key " + std::to_string(c.key) + ", wait " + std::to_string(c.before.delay));
    State s = c.before;
    // The hint is global and outlives a row, so the marker is set anew each time; otherwise the
    // pause row's text would still stand in the rows after it.
    graf::Kern.CommandHint = "before";
    EXPECT_EQ(view::ExecuteSharedKey(
                  c.key, {s.delay, s.direction, s.waitForKey, s.paused, baseName, 639, 479}),
              c.taken);
    EXPECT_EQ(s.delay, c.after.delay);
    EXPECT_EQ(s.direction, c.after.direction);
    EXPECT_EQ(s.waitForKey, c.after.waitForKey);
    EXPECT_EQ(s.paused, c.after.paused);
    EXPECT_EQ(graf::Kern.CommandHint, c.key == view::KeyPause ? "Pausenanfang" : "before");
  }
}

TEST(SharedKeysTest, ThePausesEndLeavesTheRunningHint) {
  bool paused = true;
  view::SetPaused(paused, false);
  EXPECT_FALSE(paused);
  EXPECT_EQ(graf::Kern.CommandHint, view::RunningHint);
}

}  // namespace
