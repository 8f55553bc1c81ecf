// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of the view shown, in-process on the offscreen platform:
// what a paused model run and a turned real Moon give, read back by the
// option parser as the same start; every step of the real Moon's sequence
// written as --moon-step reads it back.
#include <gtest/gtest.h>

#include <QTest>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "ephem/Time.h"
#include "moonview/MoonSteps.h"
#include "moonview/MoonView.h"
#include "options/Options.h"
#include "script/ScriptedRun.h"
#include "simulator/Control.h"
#include "viewlink/ViewLink.h"

namespace {

using Args = std::vector<std::string>;

class ViewLinkTest : public simtest::ProgramFixture {
 protected:
  ViewLinkTest() : ProgramFixture("libration-view-link-") {}

  // The options the parser reads from args, the parameter lines (the last
  // argument) written into a file of that name.
  sim::OptionsState Reread(Args args) {
    std::string lines = args.back();
    for (char& c : lines)
      if (c == ';') c = '\n';
    std::ofstream("link.txt") << lines << '\n';
    args.back() = "link.txt";
    std::vector<char*> argv = CommandLine(args, "libration");
    return sim::ParseOptions(int(argv.size()), argv.data());
  }
};

TEST_F(ViewLinkTest, APausedModelRunGivesItsPositionStepPaceAndParameters) {
  std::ofstream("p.txt") << "m\n0.3\n20\n100\nj\n";
  ASSERT_TRUE(StartProgram({"--lang=de", "--window=800x600", "--steps=7", "--pace=3", "--run",
                            "--disc", "--reverse", "p.txt"},
                           [] { return sim::FramesShown() >= 10; }));
  Key(Qt::Key_P, 'p');
  ASSERT_TRUE(QTest::qWaitFor([] { return sim::Control.Paused; }, 5000));
  Settle();
  const std::int64_t at = -7 * (sim::FramesShown() - 1);
  const Args link = sim::ViewLinkArguments();
  EXPECT_EQ(link, (Args{"--steps=7", "--at=" + std::to_string(at), "--pace=3", "--run", "--pause",
                        "--reverse", "--disc", "m;0.3;20;100;j"}));
  const sim::OptionsState o = Reread(link);
  EXPECT_EQ(o.Run, sim::Tool::Program);
  EXPECT_EQ(o.StartAt, at);
  EXPECT_TRUE(o.StartPaused && o.StartRunning && o.StartReversed && o.Disc);
  EXPECT_EQ(o.Steps, 7);
  EXPECT_EQ(o.Pace, 3);
}

TEST_F(ViewLinkTest, TheRealMoonGivesItsInstantStepPlaceAndZenithUp) {
  ASSERT_TRUE(StartProgram(
      {"--lang=de", "--window=800x600", "--moon", "2026-12-22T20:00", "--place", "52.52,13.40"},
      [] { return graf::Fenster.Started; }));
  Key(Qt::Key_H, 'h');
  Key(Qt::Key_PageUp);
  Settle();
  ASSERT_TRUE(QTest::qWaitFor([] { return sim::MoonView.StepHours == 3; }, 5000));
  const Args link = sim::ViewLinkArguments();
  EXPECT_EQ(link, (Args{"--moon=2026-12-22T20:00:00Z", "--moon-step=3h", "--pace=128",
                        "--place=52.52,13.40", "--zenith-up"}));
  std::vector<char*> argv = CommandLine(link, "libration");
  const sim::OptionsState o = sim::ParseOptions(int(argv.size()), argv.data());
  EXPECT_EQ(o.Run, sim::Tool::MoonView);
  EXPECT_TRUE(o.ZenithUp);
  EXPECT_EQ(ephem::FormatInstant(*o.MoonInstant), "2026-12-22T20:00:00Z");
}

TEST(MoonStepArgument, EveryStepOfTheSequenceReadsBackAsItself) {
  for (Real hours = sim::MinStepHours;; hours = sim::LargerMoonStep(hours)) {
    const std::string text = sim::MoonStepArgument(hours);
    const auto days = ephem::ParseStep(text);
    ASSERT_TRUE(days) << text;
    EXPECT_EQ(sim::NearestMoonStep(static_cast<Real>(*days) * 24), hours) << text;
    if (hours == sim::MaxStepHours) break;
  }
  EXPECT_EQ(sim::MoonStepArgument(1.0L / 6), "10min");
  EXPECT_EQ(sim::MoonStepArgument(168), "7d");
}

}  // namespace
