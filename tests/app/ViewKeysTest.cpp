// SPDX-License-Identifier: GPL-3.0-or-later
// Each view's table of keys is what its handler takes: every key a row
// lists does what the row says, every other key code does nothing but the
// step, and the names are the browser's for the codes.
#include <gtest/gtest.h>

#include <QTest>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "app/ViewControls.h"
#include "app/ViewKeys.h"
#include "graphics/DialogDriver.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "livedisc/LiveDisc.h"
#include "moonview/MoonView.h"
#include "moonview/MoonVisit.h"
#include "overlay/Overlay.h"
#include "simulator/Control.h"
#include "simulator/Simulation.h"
#include "view/KeyCodes.h"
#include "view/ViewRun.h"

namespace {

using view::KeyKind;
using view::KeyTable;

// The names KeyboardEvent.key gives the special keys the tables use.
const std::map<std::int32_t, std::string> SpecialNames = {
    {view::KeyUp, "ArrowUp"},    {view::KeyDown, "ArrowDown"},
    {view::KeyPageUp, "PageUp"}, {view::KeyPageDown, "PageDown"},
    {view::KeyF1, "F1"},         {view::KeyF2, "F2"},
    {view::KeyF3, "F3"},         {view::KeyF4, "F4"},
    {view::KeyEsc, "Escape"},    {' ', " "},
};

std::set<std::int32_t> ListedCodes(KeyTable table) {
  std::set<std::int32_t> codes;
  for (const view::KeyRow& row : table)
    if (row.Kind != KeyKind::Any)
      for (const view::Key& key : row.Keys)
        if (key.Name != nullptr && key.Code != 0) codes.insert(key.Code);
  return codes;
}

TEST(ViewKeysShape, EveryTableNamesItsKeysAsTheBrowserDoesAndListsEachOnce) {
  const auto walk = [](const char* what, KeyTable table, int anyRows) {
    SCOPED_TRACE(what);
    std::set<std::int32_t> seen;
    int any = 0;
    for (const view::KeyRow& row : table) {
      ASSERT_NE(row.Label, nullptr);
      any += row.Kind == KeyKind::Any;
      int keys = 0;
      for (const view::Key& key : row.Keys) {
        if (key.Name == nullptr) continue;
        ++keys;
        const std::string name = key.Name;
        if (key.Code == 0) {  // with Ctrl, taken by the window
          EXPECT_TRUE(name.size() == 1 && std::islower(static_cast<unsigned char>(name[0])))
              << name;
          continue;
        }
        const auto special = SpecialNames.find(key.Code);
        EXPECT_EQ(name,
                  special != SpecialNames.end() ? special->second : std::string(1, char(key.Code)))
            << "code " << key.Code;
        if (row.Kind != KeyKind::Any) {
          EXPECT_TRUE(seen.insert(key.Code).second) << name;
        }
      }
      EXPECT_GE(keys, 1) << row.Label;
      // Only the snapshot row spells its effect from the view's base name.
      if (row.Effect == nullptr) {
        EXPECT_EQ(row.Keys[0].Code, view::KeySnapshot) << row.Label;
      }
    }
    EXPECT_EQ(any, anyRows);
  };
  walk("simulation", sim::SimulationKeys(), 1);
  walk("real Moon", sim::MoonKeys(false), 1);
  walk("real Moon from the simulation", sim::MoonKeys(true), 1);
  walk("key table", sim::KeyTableKeys(), 1);
  walk("charts", sim::ChartKeys(), 1);
  walk("title", sim::TitleKeys(), 0);
}

// What the handlers' keys change, apart from the step itself.
struct Probe {
  bool WaitForKey, Paused, DiscShown, LiveDisc;
  int Questions;  // shown so far
  std::int32_t Direction, FrameDelay, StepsPerFrame, Snapshot;
  sim::OverlayDrawing Overlay;
  graf::ProcSlot Step;
  const void* Run;  // the run's bitmap: a new run has a new one
  double StepHours;
  bool ZenithUp;
  bool operator==(const Probe&) const = default;
};

class ViewKeysTest : public simtest::ProgramFixture {
 protected:
  ViewKeysTest() : ProgramFixture("libration-view-keys-") {}

  bool InMoonView() const { return graf::Kern.StepProc == sim::StepMoonView; }

  Probe Now() const {
    const bool moon = InMoonView();
    return {moon ? sim::MoonView.WaitForKey : sim::Control.WaitForKey,
            moon ? sim::MoonView.Paused : sim::Control.Paused,
            sim::Control.DiscShown,
            sim::LiveDiscShown(),
            driver_.Showings(),
            moon ? sim::MoonView.Direction : sim::Sim.Direction,
            moon ? sim::MoonView.FrameDelay : sim::Sim.FrameDelay,
            sim::Sim.StepsPerFrame,
            view::SnapshotNumber(),
            sim::ShownOverlay(),
            graf::Kern.StepProc,
            sim::Sim.AreaBitmap.get(),
            static_cast<double>(sim::MoonView.StepHours),
            sim::MoonView.ZenithUp};
  }

  // The key code straight into the key queue, and the tick that takes it.
  void Press(std::int32_t code) {
    graf::Fenster.KeyBuffer.push_back(static_cast<std::uint8_t>(code));
    Settle();
  }

  // The question the key asks is answered with an empty line.
  void AnswerEmpty() {
    driver_.Then([](QDialog& dialog) {
      graftest::PressKey(dialog, Qt::Key_Delete);
      graftest::PressKey(dialog, Qt::Key_Return);
    });
  }

  // Each listed key of the view started by start, in a run of its own, and
  // what it must change; then every other code from 1 to 255 in one run,
  // changing nothing but the step. A key of questions asks one.
  void Walk(const std::function<void()>& start, const std::function<KeyTable()>& table,
            const std::map<std::int32_t, std::function<void(const Probe&, const Probe&)>>& effects,
            const std::set<std::int32_t>& questions = {}) {
    const std::set<std::int32_t> listed = ListedCodes(table());
    for (const std::int32_t code : listed) {
      SCOPED_TRACE("key code " + std::to_string(code));
      const auto effect = effects.find(code);
      ASSERT_NE(effect, effects.end()) << "listed, but the walk knows no effect";
      start();
      if (code == '+')  // forwards from backwards
        while (Now().Direction != -1) Press('-');
      if (questions.count(code)) AnswerEmpty();
      const Probe was = Now();
      Press(code);
      effect->second(was, Now());
    }
    for (const auto& [code, effect] : effects)
      EXPECT_TRUE(listed.count(code)) << "key code " << code << " taken but not listed";
    start();
    for (std::int32_t code = 1; code <= 255; ++code) {
      if (listed.count(code)) continue;
      const Probe was = Now();
      Press(code);
      EXPECT_TRUE(Now() == was) << "key code " << code << " is listed nowhere but was taken";
    }
  }

  graftest::DialogDriver driver_;
};

using Effect = std::function<void(const Probe&, const Probe&)>;

// A view's own effects and those of the steering keys both views take.
std::map<std::int32_t, Effect> WithSteering(std::map<std::int32_t, Effect> effects) {
  effects.insert({
      {'e', [](const Probe& a, const Probe& b) { EXPECT_NE(a.WaitForKey, b.WaitForKey); }},
      {'p', [](const Probe&, const Probe& b) { EXPECT_TRUE(b.Paused); }},
      {'-', [](const Probe& a, const Probe& b) { EXPECT_EQ(b.Direction, -a.Direction); }},
      {'+', [](const Probe&, const Probe& b) { EXPECT_EQ(b.Direction, 1); }},
      {view::KeyUp,
       [](const Probe& a, const Probe& b) { EXPECT_EQ(b.FrameDelay, a.FrameDelay / 2); }},
      {view::KeyDown,
       [](const Probe& a, const Probe& b) { EXPECT_EQ(b.FrameDelay, a.FrameDelay * 2); }},
  });
  return effects;
}

TEST_F(ViewKeysTest, TheSimulationTakesExactlyTheKeysOfItsTable) {
  const auto start = [this] {
    ASSERT_TRUE(
        StartProgram({"--pace", "4", LIBRATION_SOURCE_DIR "/parameter/mond.txt"}, ModelStarted));
  };
  const std::map<std::int32_t, Effect> effects = {
      {view::KeyPageUp,
       [](const Probe& a, const Probe& b) { EXPECT_EQ(b.StepsPerFrame, a.StepsPerFrame * 2); }},
      {view::KeyPageDown,
       [](const Probe& a, const Probe& b) { EXPECT_EQ(b.StepsPerFrame, a.StepsPerFrame / 2); }},
      {'z', [](const Probe&, const Probe& b) { EXPECT_TRUE(b.DiscShown); }},
      {'s', [](const Probe& a, const Probe& b) { EXPECT_EQ(b.Snapshot, a.Snapshot + 1); }},
      {view::KeyF1,
       [](const Probe&, const Probe& b) { EXPECT_EQ(b.Overlay, sim::DrawSimulationKeyTable); }},
      {view::KeyF2,
       [](const Probe&, const Probe& b) {
         EXPECT_NE(b.Overlay, nullptr);
         EXPECT_NE(b.Overlay, sim::DrawSimulationKeyTable);
       }},
      {view::KeyF3, [](const Probe&, const Probe& b) { EXPECT_EQ(b.Step, sim::StepMoonView); }},
      {view::KeyF4, [](const Probe& a, const Probe& b) { EXPECT_NE(a.LiveDisc, b.LiveDisc); }},
      {view::KeyEsc,
       [](const Probe& a, const Probe&) {
         EXPECT_TRUE(QTest::qWaitFor([&] { return sim::Sim.AreaBitmap.get() != a.Run; }, 5000))
             << "a new run";
       }},
  };
  Walk(start, sim::SimulationKeys, WithSteering(effects));
}

TEST_F(ViewKeysTest, TheRealMoonTakesExactlyTheKeysOfItsTable) {
  // Reached from the simulation, so that Esc goes back instead of ending the program.
  const auto start = [this] {
    ASSERT_TRUE(StartProgram(
        {"--pace", "4", "--place", "52.52,13.40", LIBRATION_SOURCE_DIR "/parameter/mond.txt"},
        ModelStarted));
    Press(view::KeyF3);
    ASSERT_TRUE(InMoonView());
  };
  const auto asked = [](const Probe& a, const Probe& b) {
    EXPECT_EQ(b.Questions, a.Questions + 1);
  };
  const std::map<std::int32_t, Effect> effects = {
      {view::KeyPageUp,
       [](const Probe& a, const Probe& b) { EXPECT_GT(b.StepHours, a.StepHours); }},
      {view::KeyPageDown,
       [](const Probe& a, const Probe& b) { EXPECT_LT(b.StepHours, a.StepHours); }},
      {'t', asked},
      {'o', asked},
      {'h', [](const Probe& a, const Probe& b) { EXPECT_NE(a.ZenithUp, b.ZenithUp); }},
      {'s', [](const Probe& a, const Probe& b) { EXPECT_EQ(b.Snapshot, a.Snapshot + 1); }},
      {view::KeyF1,
       [](const Probe&, const Probe& b) { EXPECT_EQ(b.Overlay, sim::DrawMoonKeyTable); }},
      {view::KeyF2,
       [](const Probe&, const Probe& b) {
         EXPECT_NE(b.Overlay, nullptr);
         EXPECT_NE(b.Overlay, sim::DrawMoonKeyTable);
       }},
      {view::KeyEsc, [](const Probe&, const Probe& b) { EXPECT_EQ(b.Step, sim::StepSimulation); }},
  };
  Walk(start, [] { return sim::MoonKeys(); }, WithSteering(effects), {'t', 'o'});
}

// Which view has the keys: the simulation, a picture over it, the real Moon;
// and the buttons the page's bar makes of a table.
TEST_F(ViewKeysTest, TheActiveViewAndItsTable) {
  ASSERT_TRUE(
      StartProgram({"--pace", "4", LIBRATION_SOURCE_DIR "/parameter/mond.txt"}, ModelStarted));
  const auto active = [](view::ViewId id, KeyTable table) {
    const view::ViewKeys now = sim::ActiveKeys();
    EXPECT_EQ(now.View, id);
    EXPECT_EQ(now.Keys.data(), table.data());
  };
  active(view::ViewId::Simulation, sim::SimulationKeys());
  Press(view::KeyF1);
  active(view::ViewId::KeyTable, sim::KeyTableKeys());
  Press('x');
  Press(view::KeyF2);
  active(view::ViewId::Charts, sim::ChartKeys());
  Press('x');
  Press(view::KeyF3);
  active(view::ViewId::MoonView, sim::MoonKeys());
  EXPECT_EQ(sim::MoonKeys().back().Keys[0].Code, 0) << "Ctrl+C on a row of its own";

  // The bar's buttons: one a key, the window's Ctrl+C none.
  const std::string bar = sim::ButtonLines({view::ViewId::Simulation, sim::SimulationKeys()});
  EXPECT_EQ(bar.rfind(" \t\u25B6\t", 0), 0u) << bar;
  EXPECT_EQ(bar.find("\nc\t"), std::string::npos) << bar;
  EXPECT_EQ(sim::ButtonLines({view::ViewId::KeyTable, sim::KeyTableKeys()}).rfind(" \t\u2715\t", 0),
            0u);
}

}  // namespace
