// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in-process on the offscreen platform: the real program
// entry, real key events, the dialogs answered through their widgets, the
// screen and the snapshot files looked at. The fixture the program's tests share.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>

#include "app/Program.h"
#include "app/ProgramFixture.h"
#include "graphics/DialogDriver.h"
#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"
#include "graphics/Rounding.h"
#include "options/Options.h"
#include "overlay/Overlay.h"
#include "platform/Application.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "platform/Window.h"
#include "script/ScriptedRun.h"
#include "simulator/Control.h"
#include "simulator/Simulation.h"
#include "simulator/Startup.h"
#include "simulator/Views.h"
#include "simulator/internal/FrameSteps.h"
#include "tools/CommandLine.h"
#include "view/ViewRun.h"

namespace programtest {

namespace fs = std::filesystem;
namespace overlay = simtest::overlay;
using graf::Fenster;
using graf::Kern;
using sim::Control;
using sim::Sim;

// Answers each question in turn and records what it asked and proposed.
// An empty answer deletes the proposal; none accepts it as shown.
class Answerer {
 public:
  void Answer(std::optional<std::string> text) {
    driver_.Then([this, text](QDialog& dialog) {
      prompts.push_back(
          platform::Utf8ToCp1252(dialog.findChild<QLabel*>("Label1")->text().toStdString()));
      shown.push_back(dialog.windowTitle().toStdString());
      for (const QLabel* label : dialog.findChildren<QLabel*>())
        shown.push_back(label->text().toStdString());
      for (const QPushButton* button : dialog.findChildren<QPushButton*>()) {
        shown.push_back(button->text().toStdString());
        shown.push_back(button->toolTip().toStdString());
      }
      proposals.push_back(platform::Utf8ToCp1252(graftest::EditOf(dialog).text().toStdString()));
      if (text) {
        if (text->empty()) graftest::PressKey(dialog, Qt::Key_Delete);
        graftest::TypeText(dialog, *text);
      }
      graftest::PressKey(dialog, Qt::Key_Return);
    });
  }
  void Then(graftest::DialogScript script) { driver_.Then(std::move(script)); }
  std::vector<std::string> prompts, proposals;
  std::vector<std::string> shown;  // UTF-8: every text of each dialog, its title and buttons

 private:
  graftest::DialogDriver driver_;
};

// Runs the real start procedure and counts the runs it completed: an abort
// lasts only until the next tick, too short to be seen from outside.
inline int completedStarts = 0;
inline void CountingStart() {
  sim::StartSimulation();
  if (Fenster.Started && !Control.Aborted) ++completedStarts;
}

inline const char* const TitleFile = "Libration\nMond und Erde\nText\n";

class ProgramTest : public simtest::ProgramFixture {
 protected:
  ProgramTest() : ProgramFixture("libration-program-") {}
  void SetUp() override {
    ProgramFixture::SetUp();
    std::ofstream("libration.txt", std::ios::binary) << TitleFile;
    platform::ShowBoxesOffscreen(true);  // these tests see and answer them
  }

  void TearDown() override {
    platform::ShowBoxesOffscreen(false);
    platform::SetLanguage("de");
    ProgramFixture::TearDown();
  }

  // Starts the program entry as the executable /opt/libration/libration;
  // a model run counts its starts.
  void Start(const std::vector<std::string>& args = {},
             const std::string& executable = "/opt/libration/libration", bool modelRun = true) {
    std::vector<char*> argv = CommandLine(args, executable);
    ASSERT_EQ(sim::StartCommandLine(int(argv.size()), argv.data()), -1);  // language, options
    EnterProgram();
    completedStarts = 0;
    if (modelRun) Kern.StartProc = CountingStart;
  }

  // Waits until the Esc just pressed has led to the second run.
  bool WaitRestarted() {
    return QTest::qWaitFor([] { return completedStarts == 2; }, 10000) && WaitStarted();
  }

  void StartAnswering(const std::vector<std::optional<std::string>>& answers) {
    for (const auto& a : answers) answerer_.Answer(a);
  }

  bool WaitStarted() { return QTest::qWaitFor(ModelStarted, 10000); }

  int Frames() const { return Sim.LoopCount - 1; }
  std::vector<std::string> TextsOfARun(const std::vector<std::string>& args);
  std::vector<std::string> TextsOfAMoonRun(const std::vector<std::string>& args);
  // The pictures of the keys (F1 the key table, F2 the charts), each taken
  // away by the next key.
  void ShowOverlays(std::initializer_list<Qt::Key> keys) {
    for (const Qt::Key key : keys) {
      Key(key);
      EXPECT_TRUE(QTest::qWaitFor([] { return sim::OverlayShown(); }, 5000)) << key;
      Key(Qt::Key_X, 'x');
      EXPECT_TRUE(QTest::qWaitFor([] { return !sim::OverlayShown(); }, 5000)) << key;
    }
  }

  // Waits until the frame count reaches n and then until the program has
  // taken its next turns with no key left and no frame under way, to see
  // that no further frame follows.
  void ExpectFrames(int n) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return Frames() >= n; }, 5000));
    EXPECT_TRUE(WaitIdle());
    EXPECT_EQ(Frames(), n);
  }
  static bool WaitIdle() {
    return WaitTicks(2) &&
           QTest::qWaitFor([] { return Fenster.KeyBuffer.empty() && !sim::Frame.Pending; }, 5000) &&
           WaitTicks(1);
  }

  Answerer answerer_;
};

inline const std::vector<std::optional<std::string>> AcceptAll = {
    std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt};

}  // namespace programtest
