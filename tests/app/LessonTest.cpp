// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson without a terminal, in-process on the offscreen platform: the
// live disc beside the orbit views, the real Moon one key away and back,
// and the real Moon's question for the instant.
#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QRect>
#include <QSize>
#include <QTest>
#include <QWidget>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/ProgramFixture.h"
#include "graphics/DialogDriver.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Shapes.h"
#include "livedisc/LiveDisc.h"
#include "moonview/MoonView.h"
#include "moonview/MoonVisit.h"
#include "options/Options.h"
#include "platform/Text.h"
#include "platform/Window.h"
#include "simulator/Control.h"
#include "simulator/Disc.h"
#include "simulator/SimScreenFixture.h"
#include "simulator/Simulation.h"
#include "simulator/Startup.h"
#include "simulator/Views.h"
#include "simulator/internal/FrameSteps.h"

namespace {

using graf::Fenster;
using graf::Kern;
using sim::Control;
using sim::MoonView;
using sim::Sim;

// A Moon of strong libration: its loop grows visibly on the disc.
const char* const StrongMoon = "m\n0.3\n20\n0\nj\n";

class LessonTest : public simtest::ProgramFixture {
 protected:
  LessonTest() : ProgramFixture("libration-lesson-") {}
  void SetUp() override {
    ProgramFixture::SetUp();
    std::ofstream("libration.txt", std::ios::binary) << "Libration\n";
    std::ofstream("mond.txt", std::ios::binary) << StrongMoon;
  }

  bool Start(const std::vector<std::string>& args) { return StartProgram(args, ModelStarted); }
  // Every key taken and its frame (if any) drawn whole: the tick that takes
  // a key carries it out and ends its frame or leaves it pending.
  void Settle() {
    ASSERT_TRUE(
        QTest::qWaitFor([] { return Fenster.KeyBuffer.empty() && !sim::Frame.Pending; }, 5000));
  }
  // One frame for a key without a command, waited for.
  void NextFrame() {
    const int before = Sim.LoopCount;
    Key(Qt::Key_X, 'x');
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sim.LoopCount > before; }, 5000));
    Settle();
  }
  QImage Area(int left, int top, int right, int bottom) {
    return Kern.DrawCanvas->Image()->copy(left, top, right - left + 1, bottom - top + 1);
  }
  QImage Panel() {
    const sim::DiscPanel p = sim::LiveDiscPanel();
    return Area(p.CentreX - p.Radius - 1, p.CentreY - p.Radius - 1, p.CentreX + p.Radius + 1,
                p.CentreY + p.Radius + 1);
  }
  QImage ReadoutRows() { return Area(0, Sim.MaxY - 6 * Kern.CharHeight + 1, Sim.MaxX, Sim.MaxY); }
  int CountInPanel(std::int32_t index) {
    const sim::DiscPanel p = sim::LiveDiscPanel();
    int n = 0;
    for (int y = p.CentreY - p.Radius - 1; y <= p.CentreY + p.Radius + 1; ++y)
      for (int x = p.CentreX - p.Radius - 1; x <= p.CentreX + p.Radius + 1; ++x)
        n += Px(x, y) == Colour(index);
    return n;
  }
};

// Every frame the panel holds the disc view's disc of that instant at the
// panel's size, and the read-out rows hold what "z" writes there; the disc
// shrinks towards apoapsis and its loop grows.
TEST_F(LessonTest, LiveDiscIsTheDiscViewsDiscOfEveryFrame) {
  ASSERT_TRUE(Start({"--window=1280x800", "--disc", "mond.txt"}));
  const sim::DiscPanel p = sim::LiveDiscPanel();
  ASSERT_GT(p.Radius, 100);
  EXPECT_EQ(sim::LiveDiscRadius(p), p.Radius) << "at periapsis the disc fills the red circle";
  for (int i = 0; i < 4; ++i) Key(Qt::Key_PageUp);  // a frame each, then 64 sub-steps a frame
  Settle();
  int loop = CountInPanel(Kern.Blue), radius = p.Radius;
  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    NextFrame();
    const QImage live = Panel();
    const QImage readouts = ReadoutRows();
    EXPECT_LT(sim::LiveDiscRadius(p), radius);
    radius = sim::LiveDiscRadius(p);
    EXPECT_GT(CountInPanel(Kern.Blue), loop) << "the loop grows";
    loop = CountInPanel(Kern.Blue);
    EXPECT_EQ(Px(p.CentreX, p.CentreY), Colour(Kern.LightGreen));

    // The disc view's drawing at the panel's place and size.
    graf::SetFill(255, Kern.Black, Kern.Black);
    graf::FillBar(p.CentreX - p.Radius - 1, p.CentreY - p.Radius - 1, 2 * p.Radius + 3,
                  2 * p.Radius + 3);
    graf::SetPenColor(Kern.Red);
    graf::DrawArc(p.CentreX, p.CentreY, p.Radius, 0, 360);
    sim::DrawDisc(p.CentreX, p.CentreY, radius);
    EXPECT_TRUE(Panel() == live);

    Key(Qt::Key_Z, 'z');  // the disc view itself writes the same read-outs
    ASSERT_TRUE(QTest::qWaitFor([] { return Control.DiscShown; }, 5000));
    Settle();
    EXPECT_TRUE(ReadoutRows() == readouts);
    Key(Qt::Key_X, 'x');  // the key after the disc view redraws without advancing
    ASSERT_TRUE(QTest::qWaitFor([] { return !Control.DiscShown && !Sim.RedrawAll; }, 5000));
    Settle();
  }
}

// At every window size the live disc changes nothing on the screen but its
// panel and the read-out rows: the screen with it equals the screen of the
// same instant without it elsewhere (F4 redraws without advancing). In the
// test's font the key lines of a 640 x 480 window wrap into so many rows
// that no panel fits between them and the first separator: the read-outs
// stand alone, and the key lines stay whole.
TEST_F(LessonTest, LiveDiscTouchesNothingButItsPanelAtEverySize) {
  ASSERT_TRUE(Start({"--window=1280x800", "--disc", "mond.txt"}));
  for (int i = 0; i < 3; ++i) Key(Qt::Key_PageUp);  // frames of 32 sub-steps from here
  for (const QSize size :
       {QSize(640, 480), QSize(1280, 800), QSize(1920, 1080), QSize(3840, 2160)}) {
    SCOPED_TRACE(size.width());
    platform::DisplayWidget()->resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Sim.MaxX + 1 == size.width(); }, 5000));
    for (int i = 0; i < 3; ++i) NextFrame();  // the body somewhere new on its orbit
    // Both keys redraw the whole screen of the same instant (the trail afresh).
    Key(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([] { return !sim::LiveDiscShown() && !Sim.RedrawAll; }, 5000));
    Settle();
    const QImage without = Kern.DrawCanvas->Image()->copy();
    Key(Qt::Key_F4);
    ASSERT_TRUE(QTest::qWaitFor([] { return sim::LiveDiscShown() && !Sim.RedrawAll; }, 5000));
    Settle();
    const QImage with = Kern.DrawCanvas->Image()->copy();
    const sim::DiscPanel p = sim::LiveDiscPanel();
    const bool room = size.width() > 640;
    ASSERT_TRUE(room ? p.Radius > 50 : p.Radius == 0) << p.Radius;
    const QRect panel = room ? QRect(p.CentreX - p.Radius - 1, p.CentreY - p.Radius - 1,
                                     2 * p.Radius + 3, 2 * p.Radius + 3)
                             : QRect();
    int differing = 0;
    for (int y = 0; y < Sim.MaxY - 6 * Kern.CharHeight; ++y)  // above the read-out rows
      for (int x = 0; x <= Sim.MaxX; ++x)
        differing += !panel.contains(x, y) && with.pixel(x, y) != without.pixel(x, y);
    EXPECT_EQ(differing, 0);
    if (room) {
      EXPECT_NE(with.copy(panel), without.copy(panel)) << "the disc was there";
    }
  }
}

// F4 turns the live disc on and off without a frame; "z" is as before.
TEST_F(LessonTest, F4ShowsAndHidesTheLiveDiscWithoutAdvancing) {
  ASSERT_TRUE(Start({"--window=1280x800", "mond.txt"}));
  const sim::DiscPanel p = sim::LiveDiscPanel();
  const int black = (2 * p.Radius + 3) * (2 * p.Radius + 3);
  EXPECT_EQ(CountInPanel(Kern.Black), black);
  NextFrame();
  const int frames = Sim.LoopCount;
  Key(Qt::Key_F4);
  ASSERT_TRUE(QTest::qWaitFor([] { return sim::LiveDiscShown() && !Sim.RedrawAll; }, 5000));
  Settle();
  EXPECT_EQ(Px(p.CentreX, p.CentreY), Colour(Kern.LightGreen));
  EXPECT_GT(CountInPanel(Sim.DayColor), p.Radius * p.Radius) << "the near side faces the Earth";
  EXPECT_EQ(Sim.LoopCount, frames);
  Key(Qt::Key_F4);
  ASSERT_TRUE(QTest::qWaitFor([] { return !sim::LiveDiscShown() && !Sim.RedrawAll; }, 5000));
  Settle();
  EXPECT_EQ(CountInPanel(Kern.Black), black);
  EXPECT_EQ(Sim.LoopCount, frames);
}

// F3 opens the real Moon of this moment; Esc there goes back to the model
// where and as it was, and a new run (here without questions: a parameter
// file) is one Esc further, as Esc does in the model.
TEST_F(LessonTest, F3ShowsTheRealMoonNowAndEscGoesBackToTheModelAsItWas) {
  ASSERT_TRUE(Start({"--window=1280x800", "mond.txt"}));
  NextFrame();
  NextFrame();
  const int loops = Sim.LoopCount;
  const std::string anomaly = Sim.MeanAnomalyText;
  const int bodyX = Sim.BodyScreenX, bodyY = Sim.BodyScreenY;
  const platform::Color body = Px(bodyX, bodyY);
  const ephem::Instant before = ephem::Now();
  Key(Qt::Key_F3);
  ASSERT_TRUE(QTest::qWaitFor([] { return Kern.StepProc == sim::StepMoonView; }, 5000));
  Settle();
  EXPECT_GE(ephem::DaysBetween(before, MoonView.At), 0);
  EXPECT_LT(ephem::DaysBetween(before, MoonView.At), 1.0 / 1440);
  EXPECT_EQ(Px(MoonView.DiscX, MoonView.DiscY), Colour(Kern.LightGreen));
  const ephem::Instant shown = MoonView.At;
  Key(Qt::Key_X, 'x');  // its keys step the instant
  Settle();
  EXPECT_NEAR(ephem::DaysBetween(shown, MoonView.At) * 24, 1, 1e-6);

  Key(Qt::Key_Escape, 27);
  ASSERT_TRUE(QTest::qWaitFor([] { return Kern.StepProc == sim::StepSimulation; }, 10000));
  Settle();
  EXPECT_FALSE(Control.Aborted) << "a new run";
  EXPECT_TRUE(Control.WaitForKey) << "stepping as before";
  EXPECT_EQ(Sim.LoopCount, loops);
  EXPECT_EQ(Sim.MeanAnomalyText, anomaly) << "where it was";
  EXPECT_EQ(Sim.BodyScreenX, bodyX);
  EXPECT_EQ(Sim.BodyScreenY, bodyY);
  EXPECT_EQ(Px(bodyX, bodyY), body) << "the model drawn again";
  NextFrame();
  EXPECT_NE(Sim.MeanAnomalyText, anomaly) << "and on from there";

  Key(Qt::Key_Escape, 27);
  Settle();
  ASSERT_TRUE(QTest::qWaitFor(
      [] {
        return Kern.StepProc == sim::StepSimulation && Fenster.Started && !Control.Aborted &&
               !Sim.RedrawAll;
      },
      10000));
  EXPECT_EQ(Sim.LoopCount, 1) << "a new run at periapsis";
  NextFrame();
  EXPECT_EQ(Sim.LoopCount, 2);
}

// From a running model the real Moon of now starts in step mode: running
// on, an hour a frame, it would be a day ahead within seconds. Esc brings
// the model back running.
TEST_F(LessonTest, F3FromARunningModelStepsAndEscRunsTheModelOn) {
  ASSERT_TRUE(Start({"--window=1280x800", "--run", "--pace", "0", "mond.txt"}));
  ASSERT_FALSE(Control.WaitForKey);
  Key(Qt::Key_F3);
  ASSERT_TRUE(QTest::qWaitFor([] { return Kern.StepProc == sim::StepMoonView; }, 5000));
  const ephem::Instant shown = MoonView.At;
  EXPECT_TRUE(MoonView.WaitForKey);
  Key(Qt::Key_X, 'x');  // one step of an hour, not a run
  Settle();
  EXPECT_NEAR(ephem::DaysBetween(shown, MoonView.At) * 24, 1, 1e-6) << "ran on";

  Key(Qt::Key_Escape, 27);
  ASSERT_TRUE(QTest::qWaitFor([] { return Kern.StepProc == sim::StepSimulation; }, 10000));
  EXPECT_FALSE(Control.WaitForKey);
  const std::string anomaly = Sim.MeanAnomalyText;
  ASSERT_TRUE(QTest::qWaitFor([&] { return Sim.MeanAnomalyText != anomaly; }, 5000))
      << "the model stands still";
}

// "t" asks for the instant; an answer that is none is asked again with
// its reason, an empty one keeps the instant. The stamp shows the new one.
TEST_F(LessonTest, TheInstantIsAskedForInTheQuestionDialog) {
  ASSERT_TRUE(Start({"--moon", "2026-12-22T18:00"}));
  std::vector<std::string> prompts, proposals;
  graftest::DialogDriver driver;
  const auto answer = [&](const std::string& text) {
    driver.Then([&, text](QDialog& d) {
      prompts.push_back(d.findChild<QLabel*>("Label1")->text().toStdString());
      proposals.push_back(graftest::EditOf(d).text().toStdString());
      if (text.empty()) graftest::PressKey(d, Qt::Key_Delete);
      graftest::TypeText(d, text);
      graftest::PressKey(d, Qt::Key_Return);
    });
  };
  answer("2026-13-01");
  answer("1992-04-11T23:59:01");
  Key(Qt::Key_T, 't');
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return prompts.size() == 2 && !sim::MoonQuestionOpen(); }, 10000));
  Settle();
  EXPECT_EQ(ephem::FormatInstant(MoonView.At), "1992-04-11T23:59:01Z");
  ASSERT_EQ(proposals.size(), 2u);
  EXPECT_EQ(proposals[0], "2026-12-22T18:00:00Z");
  EXPECT_EQ(prompts[1].find("\"2026-13-01\""), prompts[1].find('"')) << prompts[1];
  EXPECT_NE(prompts[1].find("ist kein Datum"), std::string::npos) << prompts[1];
  // Under the key lines, however many rows they take.
  simtest::ExpectTextAt(Kern.CharWidth, 4 * Kern.CharHeight + MoonView.HeadShift,
                        "1992-04-11 23:59 UTC");
  const int row = MoonView.LoopTop + MoonView.LoopSize + 5 * Kern.CharHeight;
  simtest::ExpectTextAt(MoonView.LoopLeft, row, "Scheibenmitte:     L =    -1.23\xB0");

  answer("");  // empty: the instant stays
  Key(Qt::Key_T, 't');
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return prompts.size() == 3 && !sim::MoonQuestionOpen(); }, 10000));
  Settle();
  EXPECT_EQ(ephem::FormatInstant(MoonView.At), "1992-04-11T23:59:01Z");

  // Every form --moon reads: the German form is the computer's local time.
  const char* const zone = std::getenv("TZ");
  const std::string savedZone = zone != nullptr ? zone : "";
  setenv("TZ", "Europe/Berlin", 1);
  tzset();
  answer("22.12.2026 20:00");
  Key(Qt::Key_T, 't');
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return prompts.size() == 4 && !sim::MoonQuestionOpen(); }, 10000));
  Settle();
  EXPECT_EQ(ephem::FormatInstant(MoonView.At), "2026-12-22T19:00:00Z");
  if (zone != nullptr)
    setenv("TZ", savedZone.c_str(), 1);
  else
    unsetenv("TZ");
  tzset();
}

}  // namespace
