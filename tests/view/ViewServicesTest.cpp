// SPDX-License-Identifier: GPL-3.0-or-later
// What a view lends the additions beside it: a call reaches the view that
// registered the service with its arguments, and one of a view that
// registered none does nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "view/ViewServices.h"

namespace {

using view::ViewId;

// The four void services below append their name and arguments to this one string, so a single
// comparison shows which ran, with what values and in what order. The test lends them to the
// simulation view only, calls them through both views, then registers a shorter set. The string
// keeps growing until cleared, so each group of calls starts with a clear.
std::string calls;

void Disc(std::int32_t x, std::int32_t y, std::int32_t radius) {
  calls +=
      "disc " + std::to_string(x) + "," + std::to_string(y) + " r" + std::to_string(radius) + ";";
}
void Readouts() {
  calls += "readouts;";
}
void Redraw() {
  calls += "redraw;";
}
void Step(std::int32_t subSteps, std::int32_t direction) {
  calls += "step " + std::to_string(subSteps) + " " + std::to_string(direction) + ";";
}

TEST(ViewServicesTest, ACallReachesOnlyTheViewThatLendsTheService) {
  view::RegisterViewServices(ViewId::Simulation,
                             {Disc, Readouts, Redraw, Step, [] { return true; }});
  calls.clear();
  EXPECT_TRUE(view::ServiceTitleShown(ViewId::Simulation));
  EXPECT_FALSE(view::ServiceTitleShown(ViewId::MoonView));
  view::ServiceRedraw(ViewId::Simulation);
  view::ServiceStep(ViewId::Simulation, 3, -1);
  view::ServiceDrawDisc(ViewId::Simulation, 40, 50, 7);
  view::ServiceDrawReadouts(ViewId::Simulation);
  EXPECT_EQ(calls, "redraw;step 3 -1;disc 40,50 r7;readouts;");

  calls.clear();
  view::ServiceRedraw(ViewId::MoonView);
  view::ServiceStep(ViewId::MoonView, 3, 1);
  view::ServiceDrawDisc(ViewId::MoonView, 1, 2, 3);
  view::ServiceDrawReadouts(ViewId::MoonView);
  // A second registration replaces the whole set instead of adding to it: the disc is null, and
  // the redraw, step and title left off the end are empty too, so the earlier Step no longer
  // answers.
  view::RegisterViewServices(ViewId::Simulation, {nullptr, Readouts});
  view::ServiceDrawDisc(ViewId::Simulation, 1, 2, 3);
  view::ServiceStep(ViewId::Simulation, 1, 1);
  EXPECT_EQ(calls, "") << "a view without the service";
  // With no function to ask, the title counts as not shown, although the first registration
  // answered true.
  EXPECT_FALSE(view::ServiceTitleShown(ViewId::Simulation));
  view::ServiceDrawReadouts(ViewId::Simulation);
  EXPECT_EQ(calls, "readouts;");
}

}  // namespace
