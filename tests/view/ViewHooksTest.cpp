// SPDX-License-Identifier: GPL-3.0-or-later
// The views' hooks: each view answers only through its own, an empty hook
// does nothing; the key a view's tick takes through them; and the way to
// another view and back.
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>

#include "../graphics/GraphicsFixture.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "script/ScriptedRun.h"
#include "view/KeyCodes.h"
#include "view/ViewHooks.h"
#include "view/ViewRun.h"

namespace {

using view::ViewId;

int panels = 0, begun = 0, starts = 0, steps = 0, resizes = 0;
std::int64_t begunAt = 0;
platform::Color underResize = 0;

constexpr view::KeyRow Rows[] = {
    {{{{'x', "x"}, {}}}, "x", "over", view::KeyKind::Over},
    {{{{23, "Enter"}, {' ', " "}}}, "", "step", view::KeyKind::Any},
};

void Start() {
  ++starts;
}
void Step() {
  ++steps;
}
void Resize() {
  ++resizes;
  underResize = graf::Kern.DrawCanvas->Pixel(10, 10);
}

TEST(ViewHooksTest, EachViewAnswersThroughItsOwnHooksAndAnEmptyOneDoesNothing) {
  view::ResetViewHooks();
  for (const ViewId v : {ViewId::Simulation, ViewId::MoonView}) {
    EXPECT_TRUE(view::HookedKeys(v).empty());
    EXPECT_FALSE(view::HookTakesKey(v, 'x'));
    EXPECT_FALSE(view::HookCommand(v, 'c'));
    view::HookBeginRun(v, {});
    view::HookDrawPanels(v);
  }
  view::RegisterViewHooks(ViewId::Simulation, {[] { return view::KeyTable(Rows); },
                                               [](std::int32_t key) { return key == 'x'; },
                                               [](std::int32_t key) { return key == 'c'; },
                                               [](const sim::ScriptedStart& s) {
                                                 ++begun;
                                                 begunAt = s.At;
                                               },
                                               [] { ++panels; }});
  EXPECT_EQ(view::HookedKeys(ViewId::Simulation).data(), Rows);
  EXPECT_TRUE(view::HookTakesKey(ViewId::Simulation, 'x'));
  EXPECT_FALSE(view::HookTakesKey(ViewId::Simulation, 'y'));
  EXPECT_TRUE(view::HookCommand(ViewId::Simulation, 'c'));
  sim::ScriptedStart start;
  start.At = -70;
  view::HookBeginRun(ViewId::Simulation, start);
  view::HookDrawPanels(ViewId::Simulation);
  EXPECT_EQ(begun, 1);
  EXPECT_EQ(begunAt, -70);
  EXPECT_EQ(panels, 1);
  // The other view keeps no hooks.
  EXPECT_TRUE(view::HookedKeys(ViewId::MoonView).empty());
  EXPECT_FALSE(view::HookTakesKey(ViewId::MoonView, 'x'));
  view::ResetViewHooks();
  EXPECT_FALSE(view::HookTakesKey(ViewId::Simulation, 'x'));
}

// A view's tick takes the oldest key with its kind in the view's table; a
// key over the view goes to the hooks, and only one they take ends the tick.
TEST(ViewHooksTest, TheTicksKeyComesWithItsKindAndAKeyOverTheViewGoesToTheHooks) {
  view::ResetViewHooks();
  std::deque<std::uint8_t>& queue = graf::Fenster.KeyBuffer;
  queue.clear();
  const view::ViewKey none = view::NextViewKey(ViewId::Simulation);
  EXPECT_EQ(none.Code, 0);
  EXPECT_EQ(none.Kind, view::KeyKind::Any);
  EXPECT_FALSE(none.Taken);
  queue = {'x', 'q'};
  const view::ViewKey unregistered = view::NextViewKey(ViewId::Simulation);
  EXPECT_EQ(unregistered.Kind, view::KeyKind::Any) << "no table: no row";
  EXPECT_FALSE(unregistered.Taken);
  static bool take = false;
  view::RegisterViewHooks(
      ViewId::Simulation,
      {[] { return view::KeyTable(Rows); }, [](std::int32_t key) { return take && key == 'x'; }});
  for (const bool taking : {false, true}) {
    take = taking;
    queue = {'x', 'q'};
    const view::ViewKey over = view::NextViewKey(ViewId::Simulation);
    EXPECT_EQ(over.Code, 'x');
    EXPECT_EQ(over.Kind, view::KeyKind::Over);
    EXPECT_EQ(over.Taken, taking);
    const view::ViewKey other = view::NextViewKey(ViewId::Simulation);
    EXPECT_EQ(other.Code, 'q') << "oldest first, one a call";
    EXPECT_EQ(other.Kind, view::KeyKind::Any);
    EXPECT_FALSE(other.Taken);
  }
  EXPECT_TRUE(queue.empty());
  view::ResetViewHooks();
}

class LeaveViewTest : public graftest::PaletteTest {};

// Back from another view: the left view's procedures and hint, a cleared
// screen laid out anew by its resize procedure, one frame shown.
TEST_F(LeaveViewTest, ResumingPutsBackTheLeftViewAndLaysItsScreenOutAnew) {
  graf::KernState& k = graf::Kern;
  k.ResizeProc = Resize;
  k.CommandHint = "left";
  view::LeaveView(Start, Step);
  k.StartProc = k.StepProc = k.ResizeProc = graf::IdleProc;
  k.CommandHint = "other";
  graf::SetFill(255, k.Red, k.Red);
  graf::FillBar(0, 0, 20, 20);
  const std::int64_t frames = sim::FramesShown();
  view::ResumeLeftView();
  EXPECT_EQ(k.StartProc, Start);
  EXPECT_EQ(k.StepProc, Step);
  EXPECT_EQ(k.ResizeProc, Resize);
  EXPECT_EQ(k.CommandHint, "left");
  EXPECT_EQ(resizes, 1);
  EXPECT_EQ(underResize, platform::WindowColor()) << "cleared before the layout";
  EXPECT_EQ(sim::FramesShown(), frames + 1);
  EXPECT_EQ(starts + steps, 0) << "put back, not called";
}

}  // namespace
