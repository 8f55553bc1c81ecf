// SPDX-License-Identifier: GPL-3.0-or-later
// Keys answered during long frames: Esc at once, the others at the frame's end.
#include "app/ProgramTest.h"

namespace {

using namespace programtest;

// ---- Answering during long frames -------------------------------------------------

constexpr std::int32_t LongestWait = 1 << 30;  // ms: as far as the down arrow doubles it
constexpr std::int32_t MostSteps = 1 << 30;    // as far as Page Up doubles them

struct LongFrame {
  const char* name;
  std::int32_t delay, steps;
  bool stepping;  // the frame is in its sub-steps when the key comes, not in its wait
};
const LongFrame LongFrames[] = {{"slowest wait", LongestWait, 4, false},
                                {"most sub steps", 2, MostSteps, true}};

class LongFrameTest : public ProgramTest, public testing::WithParamInterface<LongFrame> {
 protected:
  // A run from a parameter file, running, with its frame begun.
  void StartLongFrame() {
    std::ofstream("mond.txt", std::ios::binary) << "m\n";
    Start({"mond.txt"});
    ASSERT_TRUE(WaitStarted());
    Sim.FrameDelay = GetParam().delay;
    Sim.StepsPerFrame = GetParam().steps;
    Key(Qt::Key_E, 'e');
    ASSERT_TRUE(QTest::qWaitFor(
        [] { return sim::Frame.Pending && sim::Frame.Stepping == GetParam().stepping; }, 5000));
    // Sub-steps go on over the next ticks; a wait has put off the next tick
    // to its end, which nothing but a key brings nearer.
    if (GetParam().stepping) {
      ASSERT_TRUE(WaitTicks(2));
    }
    ASSERT_TRUE(sim::Frame.Pending) << "the frame takes long";
  }

  // Ends the process with status 3 at the end of a tick after which the
  // long frame is over: the program was to end before it, not wait for it.
  static void Watchdog() {
    graf::Kern.AfterStepProc = [] {
      if (!sim::Frame.Pending) std::_Exit(3);
    };
  }
};

TEST_P(LongFrameTest, EscStartsANewRunAtOnceOtherKeysWait) {
  StartLongFrame();
  const std::int32_t delay = Sim.FrameDelay;
  Key(Qt::Key_Down);          // queued for the frame's end, as every key
  ASSERT_TRUE(WaitTicks(1));  // the key woke a tick, which left it queued
  EXPECT_EQ(Sim.FrameDelay, delay);
  EXPECT_EQ(Fenster.KeyBuffer.size(), 1u);
  const long pressed = Ticks();
  Key(Qt::Key_Escape, 27);
  ASSERT_TRUE(QTest::qWaitFor([] { return completedStarts == 2; }, 5000));
  // The tick after the key ended the frame, the next one started anew.
  EXPECT_LE(Ticks() - pressed, 2);
  EXPECT_TRUE(Fenster.KeyBuffer.empty()) << "the keys meant for the ended run are gone";
  ASSERT_TRUE(WaitStarted());
  EXPECT_FALSE(sim::Frame.Pending);
  EXPECT_EQ(Sim.FrameDelay, 128);
  Key(Qt::Key_X, 'x');  // the new run steps as ever
  ExpectFrames(1);
}

TEST_P(LongFrameTest, CtrlCAndClosingEndTheProgramAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // Qt runs threads of its own
  EXPECT_EXIT(
      {
        StartLongFrame();
        Watchdog();
        QTest::keyClick(Window(), Qt::Key_C, Qt::ControlModifier);
        RunUntilTheProgramEnds();
        std::exit(4);
      },
      testing::ExitedWithCode(0), "");
  EXPECT_EXIT(
      {
        StartLongFrame();
        QTimer::singleShot(0, [this] {
          Watchdog();
          Window()->close();
        });
        // The program's entry returns what the event loop does; the exit
        // handlers of a test build (the leak check) are not the program's.
        std::_Exit(platform::RunEventLoop() == 0 ? 0 : 5);
      },
      testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Frames, LongFrameTest, testing::ValuesIn(LongFrames),
                         [](const auto& info) {
                           std::string name = info.param.name;
                           std::replace(name.begin(), name.end(), ' ', '_');
                           return name;
                         });

}  // namespace
