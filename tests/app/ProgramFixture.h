// SPDX-License-Identifier: GPL-3.0-or-later
// Fixture for the tests that run the whole program in-process on the
// offscreen platform: a temporary working folder per test, the program's
// entry with a command line, key events to its window, its screen's pixels.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TestFolder.h"
#include "app/Program.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "options/Options.h"
#include "overlay/Overlay.h"
#include "platform/Runtime.h"
#include "platform/Window.h"
#include "simulator/Control.h"
#include "simulator/Simulation.h"

namespace simtest {

class ProgramFixture : public testing::Test {
 protected:
  // The working folders are named `dirPrefix` + test name + a unique ending.
  explicit ProgramFixture(std::string dirPrefix) : dirPrefix_(std::move(dirPrefix)) {}

  void SetUp() override {
    home_ = std::filesystem::current_path();
    dir_ = testfolder::Make(dirPrefix_ + testfolder::TestName() + "-");
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    graf::Kern.ResizeProc = nullptr;
    graf::Kern.StepProc = graf::IdleProc;
    std::filesystem::current_path(home_);
    std::filesystem::remove_all(dir_);
  }

  // The command line `executable args...`, handed to the run-time services;
  // the pointers into args_ stay valid until the next call.
  std::vector<char*> CommandLine(const std::vector<std::string>& args,
                                 const std::string& executable) {
    args_ = {executable};
    args_.insert(args_.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& a : args_) argv.push_back(a.data());
    platform::SetCommandLine(int(argv.size()), argv.data());
    return argv;
  }
  // The program's entry, once its options are read; its step procedure
  // counts the ticks it finishes.
  void EnterProgram() {
    graf::StartKernel(args_[0]);
    graf::StartFenster(args_[0]);
    sim::EnterProgram();
    programStep_ = graf::Kern.StepProc;
    graf::Kern.StepProc = CountedStep;
  }
  // The program's entry with its options read, as the executable
  // /opt/libration/libration, until ready holds.
  bool StartProgram(const std::vector<std::string>& args, const std::function<bool()>& ready) {
    std::vector<char*> argv = CommandLine(args, "/opt/libration/libration");
    sim::Options = sim::ParseOptions(int(argv.size()), argv.data());
    EnterProgram();
    return QTest::qWaitFor(ready, 10000);
  }
  // The model run has started and drawn its first screen whole.
  static bool ModelStarted() {
    return graf::Fenster.Started && !sim::Control.Aborted && !sim::Sim.RedrawAll;
  }

  // Waits until the key queue is empty: the tick that took the last key has
  // ended then, as the program takes a key within its tick. (A running view
  // may have put its next tick off far, so no later tick is waited for.)
  void Settle() {
    ASSERT_TRUE(QTest::qWaitFor([] { return graf::Fenster.KeyBuffer.empty(); }, 5000));
  }

  // Waits until n more ticks of the frame loop have run to their end: the
  // program has had its turns at what is queued, whatever the time they take.
  static long Ticks() { return ticks_; }  // finished since the program started
  static bool WaitTicks(int n) {
    const long until = ticks_ + n;
    return QTest::qWaitFor([until] { return ticks_ >= until; }, 5000);
  }

  // In a death test's child: the event loop runs until the program ends the
  // process; after timeoutMs without that, the caller's exit follows.
  static void RunUntilTheProgramEnds(int timeoutMs = 5000) { QTest::qWait(timeoutMs); }

  // The picture of key laid over the screen: check sees the screen before
  // and with it; the next key takes it away and gives the screen back whole.
  void OverlayRoundTrip(
      Qt::Key key, const std::function<void(const QImage& before, const QImage& shown)>& check) {
    const QImage before = graf::Kern.DrawCanvas->Image()->copy();
    Key(key);
    ASSERT_TRUE(QTest::qWaitFor([] { return sim::OverlayShown(); }, 5000));
    ASSERT_TRUE(WaitTicks(1));
    check(before, *graf::Kern.DrawCanvas->Image());
    Key(Qt::Key_X, 'x');
    ASSERT_TRUE(QTest::qWaitFor([] { return !sim::OverlayShown(); }, 5000));
    ASSERT_TRUE(WaitTicks(1));
    EXPECT_TRUE(*graf::Kern.DrawCanvas->Image() == before);
  }

  QWindow* Window() { return platform::DisplayWidget()->windowHandle(); }
  void Key(Qt::Key key, char text = 0) {
    if (text)
      QTest::keyClick(Window(), text);
    else
      QTest::keyClick(Window(), key);
  }

  platform::Color Px(int x, int y) { return graf::Kern.DrawCanvas->Pixel(x, y); }
  platform::Color Colour(int index) { return graf::Fenster.ColorTable[index]; }

  std::string dirPrefix_;
  std::filesystem::path home_, dir_;
  std::vector<std::string> args_;

 private:
  static void CountedStep() {
    programStep_();
    ++ticks_;
  }
  static inline graf::ProcSlot programStep_ = nullptr;
  static inline long ticks_ = 0;
};

namespace overlay {

struct Changes {
  int count = 0, left = 1 << 30, top = 1 << 30, right = -1, bottom = -1;
  bool onlyBlackAndWhite = true;
};

// Where the screen differs from before, and whether every changed pixel is
// one of the program's two text colours.
inline Changes Compare(const QImage& before, const QImage& now, platform::Color black,
                       platform::Color white) {
  Changes c;
  for (int y = 0; y < now.height(); ++y)
    for (int x = 0; x < now.width(); ++x) {
      if (now.pixel(x, y) == before.pixel(x, y)) continue;
      ++c.count;
      c.left = std::min(c.left, x);
      c.right = std::max(c.right, x);
      c.top = std::min(c.top, y);
      c.bottom = std::max(c.bottom, y);
      const QRgb p = now.pixel(x, y);
      const platform::Color colour = platform::MakeColor(qRed(p), qGreen(p), qBlue(p));
      c.onlyBlackAndWhite = c.onlyBlackAndWhite && (colour == black || colour == white);
    }
  return c;
}

}  // namespace overlay

}  // namespace simtest
