// SPDX-License-Identifier: GPL-3.0-or-later
// The whole program in-process on the offscreen platform: the real program
// entry, real key events, the dialogs answered through their widgets, the
// screen and the snapshot files looked at.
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
#include <chrono>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iostream>
#include <iterator>
#include <optional>
#include <set>
#include <thread>

#include "ProgramFixture.h"
#include "app/Program.h"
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
#include "tools/CommandLine.h"
#include "view/ViewRun.h"

namespace {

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
int completedStarts = 0;
void CountingStart() {
  sim::StartSimulation();
  if (Fenster.Started && !Control.Aborted) ++completedStarts;
}

const char* const TitleFile = "Libration\nMond und Erde\nText\n";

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
    ASSERT_EQ(sim::RunCommandLineTool(int(argv.size()), argv.data()), -1);  // language, options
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

const std::vector<std::optional<std::string>> AcceptAll = {std::nullopt, std::nullopt, std::nullopt,
                                                           std::nullopt, std::nullopt};

TEST_F(ProgramTest, QuestionsThenFirstFrameThenOneFramePerKey) {
  StartAnswering(AcceptAll);
  Start();
  ASSERT_TRUE(WaitStarted());
  EXPECT_EQ(answerer_.proposals, (std::vector<std::string>{"m", "0.0549", "6.8", "256.3", "j"}));
  EXPECT_EQ(answerer_.prompts[1], " Exzentrizit\xE4t (0<=ex<1!) = ");
  EXPECT_TRUE(Sim.MoonMode);
  EXPECT_TRUE(Sim.DrawLoop);
  // The first frame: the orbit screen on black, white separators, labels.
  EXPECT_EQ(Px(Sim.MaxX / 2, Sim.NorthViewBottom + 10), Colour(Kern.Black));
  EXPECT_EQ(Px(Sim.MaxX / 2, Sim.NorthViewBottom + 20), Colour(Kern.White));
  EXPECT_EQ(Px(Sim.MaxX / 2, Sim.MaxY - 6 * Kern.CharHeight), Colour(Kern.White));
  EXPECT_EQ(Frames(), 0);

  ExpectFrames(0);  // step by step: nothing without a key
  Key(Qt::Key_X, 'x');
  ExpectFrames(1);
  EXPECT_NEAR(double(Sim.OrbitTime), 0.004, 1e-12);

  Key(Qt::Key_E, 'e');  // running: one frame per tick from now on
  EXPECT_TRUE(QTest::qWaitFor([&] { return Frames() >= 4; }, 5000));
  EXPECT_FALSE(Control.WaitForKey);
}

TEST_F(ProgramTest, PauseDirectionSpeedAndStepKeys) {
  StartAnswering(AcceptAll);
  Start();
  ASSERT_TRUE(WaitStarted());
  Key(Qt::Key_P, 'p');
  ExpectFrames(1);  // the frame of "p" still runs
  EXPECT_TRUE(Control.Paused);
  Key(Qt::Key_X, 'x');  // ends the pause and is discarded
  ExpectFrames(1);
  EXPECT_FALSE(Control.Paused);
  Key(Qt::Key_X, 'x');
  ExpectFrames(2);

  Key(Qt::Key_Minus, '-');
  ExpectFrames(3);
  EXPECT_EQ(Sim.Direction, -1);
  Key(Qt::Key_Minus, '-');
  ExpectFrames(4);
  EXPECT_EQ(Sim.Direction, 1);
  Key(Qt::Key_Minus, '-');
  Key(Qt::Key_Plus, '+');
  ExpectFrames(6);
  EXPECT_EQ(Sim.Direction, 1);

  for (int i = 0; i < 7; ++i) Key(Qt::Key_Up);
  ExpectFrames(13);
  EXPECT_EQ(Sim.FrameDelay, 2);
  Key(Qt::Key_PageDown);
  Key(Qt::Key_PageDown);
  ExpectFrames(15);
  EXPECT_EQ(Sim.StepsPerFrame, 2);
}

TEST_F(ProgramTest, DiscViewAndSnapshots) {
  StartAnswering(AcceptAll);
  Start();
  ASSERT_TRUE(WaitStarted());
  for (int i = 0; i < 6; ++i) Key(Qt::Key_PageUp);  // 8 + 16 + ... + 256 = 504 sub-steps
  ExpectFrames(6);
  const auto time = Sim.OrbitTime;

  Key(Qt::Key_Z, 'z');
  ASSERT_TRUE(QTest::qWaitFor([] { return Control.DiscShown; }, 5000));
  ExpectFrames(6);
  EXPECT_EQ(Sim.OrbitTime, time);
  // Near apoapsis the disc is smaller than the red circle of its periapsis size.
  const int circle = Sim.DiscScale / 3;
  const int radius = graf::RoundToInt(Sim.ApparentRadius / 3);
  ASSERT_LT(radius + 5, circle);
  auto redNear = [&](int x, int y) {
    for (int d = -1; d <= 1; ++d)
      if (Px(x + d, y) == Colour(Kern.Red)) return true;
    return false;
  };
  EXPECT_TRUE(redNear(Sim.DiscX + circle, Sim.DiscY));
  EXPECT_TRUE(redNear(Sim.DiscX - circle, Sim.DiscY));
  int day = 0, all = 0;  // the near side faces the Earth: nearly all DayColor
  for (int y = -radius / 2; y <= radius / 2; ++y)
    for (int x = -radius / 2; x <= radius / 2; ++x, ++all)
      day += Px(Sim.DiscX + x, Sim.DiscY + y) == Colour(Sim.DayColor);
  EXPECT_GT(day, all * 8 / 10);
  const QImage shown = Kern.DrawCanvas->Image()->convertToFormat(QImage::Format_RGB32);

  Key(Qt::Key_S, 's');  // saves the disc view
  ASSERT_TRUE(QTest::qWaitFor([] { return !Control.DiscShown; }, 5000));
  ExpectFrames(6);  // the key after the disc redraws without advancing
  EXPECT_EQ(Sim.OrbitTime, time);
  EXPECT_FALSE(redNear(Sim.DiscX + circle, Sim.DiscY));
  const QImage disc("libration1.bmp");
  ASSERT_FALSE(disc.isNull());
  EXPECT_EQ(disc.width(), Sim.MaxX + 1);
  EXPECT_EQ(disc.height(), Sim.MaxY + 1);
  EXPECT_TRUE(disc.convertToFormat(QImage::Format_RGB32) == shown);

  Key(Qt::Key_S, 's');
  Key(Qt::Key_S, 's');
  ExpectFrames(8);
  EXPECT_TRUE(fs::exists("libration2.bmp"));
  EXPECT_TRUE(fs::exists("libration3.bmp"));

  StartAnswering(AcceptAll);
  Key(Qt::Key_Escape, 27);
  ASSERT_TRUE(WaitRestarted());
  EXPECT_EQ(answerer_.prompts.size(), 10u);  // asked again
  Key(Qt::Key_S, 's');
  ASSERT_TRUE(QTest::qWaitFor([] { return fs::exists("libration4.bmp"); }, 5000));
}

TEST_F(ProgramTest, AMissingTitleFileIsNamedOnceOnStandardError) {
  fs::remove("libration.txt");
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  testing::internal::CaptureStderr();
  Start({"mond.txt"});
  const bool started = WaitStarted();
  Key(Qt::Key_Escape, 27);
  const bool restarted = WaitRestarted();
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(started && restarted);
  std::size_t warnings = 0;
  for (std::size_t at = 0; (at = err.find("Warnung: ", at)) != std::string::npos; ++at) ++warnings;
  EXPECT_EQ(warnings, 1u) << err;
  EXPECT_NE(err.find("Titeldatei \"libration.txt\" kann nicht gelesen werden: Datei oder "
                     "Verzeichnis nicht gefunden"),
            std::string::npos)
      << err;
}

TEST_F(ProgramTest, SnapshotsNeverReplaceEarlierPictures) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  const auto snapshot = [&](const char* expected) {
    Key(Qt::Key_S, 's');
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(expected); }, 5000)) << expected;
  };
  Start({"mond.txt"});
  ASSERT_TRUE(WaitStarted());
  snapshot("libration1.bmp");

  Start({"mond.txt"});  // the next lesson, in the same folder
  ASSERT_TRUE(WaitStarted());
  EXPECT_EQ(view::SnapshotNumber(), 2);
  // A picture of another program appears under the next name meanwhile.
  std::ofstream("libration2.bmp", std::ios::binary) << "fremd";
  snapshot("libration3.bmp");
  std::ifstream other("libration2.bmp", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(other), {}), "fremd");
  EXPECT_EQ(view::SnapshotNumber(), 4);

  fs::create_directory("libration4.bmp");
  snapshot("libration5.bmp");
  EXPECT_TRUE(fs::is_empty("libration4.bmp"));
}

TEST_F(ProgramTest, NamesInAnyScriptForParameterFilesAndSnapshots) {
  // The program named in Japanese, run in a folder "Bilder ő" with
  // parameter files beyond Windows-1252 and one whose name is no UTF-8.
  const std::string program = "\xE6\x97\xA5\xE6\x9C\xAC", folder = "Bilder \xC5\x91";
  fs::create_directory(folder);
  fs::current_path(folder);
  std::ofstream(program + ".txt", std::ios::binary) << TitleFile;
  int number = 0;
  for (const std::string parameters : {"\xC5\x91.txt", "\xE4.txt"}) {
    SCOPED_TRACE(parameters);
    std::ofstream(parameters, std::ios::binary) << "e\n";
    Start({parameters}, "/opt/libration/" + program);
    ASSERT_TRUE(WaitStarted());
    EXPECT_TRUE(answerer_.prompts.empty());  // the file was read
    EXPECT_FALSE(Sim.MoonMode);
    Key(Qt::Key_S, 's');
    const fs::path snapshot = dir_ / folder / (program + std::to_string(++number) + ".bmp");
    EXPECT_TRUE(QTest::qWaitFor([&] { return fs::exists(snapshot); }, 5000)) << snapshot;
    EXPECT_FALSE(QImage(QString::fromStdString(snapshot.string())).isNull());
  }
}

TEST_F(ProgramTest, ASnapshotThatCannotBeWrittenIsReportedAndTheRunGoesOn) {
  StartAnswering(AcceptAll);
  Start();
  ASSERT_TRUE(WaitStarted());
  fs::remove_all(dir_);  // the working folder is gone, say with its USB stick
  // The error box comes up inside the tick; a second error meanwhile goes
  // to standard error only.
  std::vector<std::string> boxes;
  QTimer closer;
  QObject::connect(&closer, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    boxes.push_back(box->text().toStdString());
    platform::ReportError("noch ein Fehler");
    EXPECT_EQ(QApplication::activeModalWidget(), box);
    box->accept();
  });
  closer.start(5);
  testing::internal::CaptureStderr();
  Key(Qt::Key_S, 's');
  EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.empty(); }, 5000));
  EXPECT_TRUE(WaitTicks(2));  // the tick of the box has ended, and the next one
  const std::string errors = testing::internal::GetCapturedStderr();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("libration1.bmp"), std::string::npos) << boxes[0];
  EXPECT_NE(errors.find("Fehler: "), std::string::npos);
  EXPECT_NE(errors.find("noch ein Fehler"), std::string::npos);
  EXPECT_EQ(view::SnapshotNumber(), 1);
  EXPECT_EQ(Frames(), 0);  // the frame of that tick was not run
  Key(Qt::Key_X, 'x');     // the run goes on
  ExpectFrames(1);
}

// German keeps the program-start texts for an answer that is neither "m" nor
// "e"; English says "anything else: Earth" and proposes the Earth's set.
TEST_F(ProgramTest, UnexpectedModeAnswer) {
  StartAnswering({"x", std::nullopt, std::nullopt, std::nullopt, "n"});
  Start();
  ASSERT_TRUE(WaitStarted());
  EXPECT_EQ(answerer_.proposals, (std::vector<std::string>{"m", "0.5", "45", "0", "j"}));
  EXPECT_FALSE(Sim.MoonMode);
  EXPECT_FALSE(Sim.DrawLoop);

  answerer_.proposals.clear();
  StartAnswering({"x", std::nullopt, std::nullopt, std::nullopt, std::nullopt});
  Start({"--lang", "en"});
  ASSERT_TRUE(WaitStarted());
  EXPECT_EQ(answerer_.proposals, (std::vector<std::string>{"m", "0.0167", "23.5", "350", "y"}));
  EXPECT_FALSE(Sim.MoonMode);
  EXPECT_TRUE(Sim.DrawLoop);
}

TEST_F(ProgramTest, EccentricityOutsideItsRangeIsAskedAgain) {
  StartAnswering({std::nullopt, "1", "0,2", std::nullopt, std::nullopt, std::nullopt});
  const int beeps = platform::BeepsSounded();
  Start();
  ASSERT_TRUE(WaitStarted());
  EXPECT_EQ(platform::BeepsSounded(), beeps + 1);
  ASSERT_EQ(answerer_.proposals.size(), 6u);
  EXPECT_EQ(answerer_.proposals[2], "1");  // the rejected text is proposed again
  EXPECT_EQ(Sim.EccentricityText, "0,2");
  EXPECT_NEAR(double(Sim.Eccentricity), 0.2, 1e-15);
}

TEST_F(ProgramTest, ParameterFileReplacesEveryQuestion) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"mond.txt"});
  ASSERT_TRUE(WaitStarted());
  EXPECT_TRUE(answerer_.prompts.empty());
  EXPECT_TRUE(Sim.MoonMode);
  EXPECT_TRUE(Sim.DrawLoop);
  EXPECT_EQ(Sim.EccentricityText, "0.0549");
  EXPECT_EQ(Sim.TiltText, "6.8");
  EXPECT_EQ(Sim.PoleAnomalyText, "256.3");

  Key(Qt::Key_Escape, 27);  // a new run, again without questions
  ASSERT_TRUE(WaitRestarted());
  EXPECT_TRUE(answerer_.prompts.empty());
}

// The English sample answers the loop's line with "y".
TEST_F(ProgramTest, TheEnglishSampleFileDrawsTheLoop) {
  fs::copy_file(fs::path(LIBRATION_SOURCE_DIR) / "parameter/moon.txt", "moon.txt");
  Start({"moon.txt"});
  ASSERT_TRUE(WaitStarted());
  EXPECT_TRUE(Sim.MoonMode);
  EXPECT_TRUE(Sim.DrawLoop);
}

// Closes each error box after writing its text to standard error, where a
// death test sees it.
void CloseErrorBoxesTellingTheirText() {
  auto* closer = new QTimer;
  QObject::connect(closer, &QTimer::timeout, [] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (box == nullptr || !box->isVisible()) return;
    std::cerr << "Fehlerfenster: " << box->text().toStdString() << std::endl;
    box->accept();
  });
  closer->start(5);
}

// A parameter file or a Moon's map the start cannot use: the error box
// names it, and the program ends with status 2.
TEST_F(ProgramTest, BadStartFilesShowTheErrorBoxAndEndWithStatusTwo) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");  // Qt runs threads of its own
  std::ofstream("komma.txt", std::ios::binary) << "m\n0,0549\n6.8\n256.3\nj\n";
  std::ofstream("kaputt.png", std::ios::binary) << "kein Bild";
  std::ofstream("riesig.ppm", std::ios::binary) << "P6\n30000 30000\n255\n";  // a header only
  const struct {
    std::vector<std::string> args;
    const char* box;  // what the error box says
  } cases[] = {
      {{"komma.txt"}, "Fehlerfenster: [^\n]*komma.txt[^\n]*Zeile 2[^\n]*0,0549"},
      {{"fehlt.txt"}, "Fehlerfenster: [^\n]*fehlt.txt[^\n]*nicht gefunden"},
      {{"--moon-map", "kaputt.png"},
       "Fehlerfenster: Die Mondkarte [^\n]*kaputt.png[^\n]*kein lesbares Bild"},
      {{"--moon-map", "fehlt.png"},
       "Fehlerfenster: Die Mondkarte [^\n]*fehlt.png[^\n]*nicht gefunden"},
      {{"--moon-map", "."}, "Fehlerfenster: Die Mondkarte [^\n]*Verzeichnis"},
      {{"--moon-map", "riesig.ppm"},
       "Fehlerfenster: Die Mondkarte [^\n]*riesig.ppm[^\n]* ist zu groß: 30000 x 30000 Pixel "
       "\\(höchstens 268 Millionen Pixel"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args.back());
    EXPECT_EXIT(
        {
          CloseErrorBoxesTellingTheirText();
          Start(c.args);
          RunUntilTheProgramEnds();
          std::exit(0);
        },
        testing::ExitedWithCode(2), c.box);
  }
}

// ---- The run's language -----------------------------------------------------------

std::vector<std::string> drawnTexts;  // Windows-1252
void CollectDrawnText(const std::string& text) {
  drawnTexts.push_back(text);
}

// What a user sees of one run: the program's real title screen, the
// questions, stepping frames, the key table, the charts, the disc view and
// --help. UTF-8.
std::vector<std::string> ProgramTest::TextsOfARun(const std::vector<std::string>& args) {
  for (const char* title : {"libration.txt", "libration.en.txt"})
    fs::copy_file(fs::path(LIBRATION_SOURCE_DIR) / title, title,
                  fs::copy_options::overwrite_existing);
  drawnTexts.clear();
  platform::ObserveTexts(CollectDrawnText);
  std::vector<std::string> texts;
  for (int i = 0; i < 5; ++i) answerer_.Answer(std::nullopt);
  Start(args);
  EXPECT_TRUE(WaitStarted());
  Key(Qt::Key_X, 'x');
  ExpectFrames(1);
  texts.push_back(Window()->title().toStdString());
  ShowOverlays({Qt::Key_F1, Qt::Key_F2});
  Key(Qt::Key_Z, 'z');
  EXPECT_TRUE(QTest::qWaitFor([] { return Control.DiscShown; }, 5000));
  Key(Qt::Key_X, 'x');
  EXPECT_TRUE(QTest::qWaitFor([] { return !Control.DiscShown; }, 5000));
  platform::ObserveTexts(nullptr);
  for (const std::string& text : drawnTexts) texts.push_back(platform::Cp1252ToUtf8(text));
  texts.insert(texts.end(), answerer_.shown.begin(), answerer_.shown.end());
  answerer_.shown.clear();

  std::vector<std::string> help = args;
  help.insert(help.begin(), "libration");
  help.push_back("--help");
  std::vector<char*> argv;
  for (auto& a : help) argv.push_back(a.data());
  testing::internal::CaptureStdout();
  EXPECT_EQ(sim::RunCommandLineTool(int(argv.size()), argv.data()), 0);
  texts.push_back(testing::internal::GetCapturedStdout());
  return texts;
}

// The real Moon's view at an instant, with its charts. UTF-8.
std::vector<std::string> ProgramTest::TextsOfAMoonRun(const std::vector<std::string>& args) {
  drawnTexts.clear();
  platform::ObserveTexts(CollectDrawnText);
  std::vector<std::string> moon = args;
  moon.insert(moon.end(), {"--moon", "2026-12-22T18:00"});
  Start(moon, "/opt/libration/libration", false);
  EXPECT_TRUE(QTest::qWaitFor([] { return Fenster.Started; }, 10000));
  EXPECT_TRUE(WaitTicks(1));
  ShowOverlays({Qt::Key_F2});
  platform::ObserveTexts(nullptr);
  std::vector<std::string> texts{Window()->title().toStdString()};
  for (const std::string& text : drawnTexts) texts.push_back(platform::Cp1252ToUtf8(text));
  return texts;
}

// The words of UTF-8 texts: runs of letters, Umlauts included, at least two
// long; the names of options, their values, files and variables (--lang
// de|en, -i, frame%06d.png, LC_ALL) are no words.
std::set<std::string> Words(const std::vector<std::string>& texts) {
  const QRegularExpression names(
      "(?<!\\w)--?[\\w-]+( de\\|en)?|[\\w%/]+\\.\\w+\\b|\\bLANG(UAGE)?\\b|\\bLC_\\w+|\"en\""),
      gaps("[^\\p{L}]+");
  std::set<std::string> words;
  for (const std::string& text : texts)
    for (const QString& word :
         QString::fromStdString(text).replace(names, " ").split(gaps, Qt::SkipEmptyParts))
      if (word.size() >= 2) words.insert(word.toStdString());
  return words;
}

// The words of an English run that the German run shows as well, but for
// names, units, formats, keys, programs and the Moon's places that both
// languages write alike.
std::set<std::string> GermanWordsIn(const std::set<std::string>& english,
                                    const std::set<std::string>& german) {
  const std::set<std::string> alike = {
      "Libration",  "libration",   "Kepler",        "Esc",      "PgUp",       "PgDown",
      "OK",         "ex",          "Version",       "an",       "in",         "CSV",
      "ISO",        "UTC",         "min",           "ms",       "MS",         "km",
      "PNG",        "SVG",         "BMP",           "JPEG",     "ffmpeg",     "yuv",
      "stellarium", "data",        "Mare",          "Crisium",  "Copernicus", "Grimaldi",
      "Plato",      "Tycho",       "Humboldtianum", "Marginis", "Smythii",    "Australe",
      "Oceanus",    "Procellarum", "Orientale",     "de"};  // the value of --csv-locale
  // The Moon's events in the usage: a city and the CSV's column names.
  const std::set<std::string> events = {"Berlin", "utc", "event", "altitude", "azimuth"};
  std::set<std::string> left;
  for (const std::string& word : english)
    if (german.contains(word) && !alike.contains(word) && !events.contains(word)) left.insert(word);
  return left;
}

TEST_F(ProgramTest, GermanAsEverAndAnEnglishRunWithoutAGermanWord) {
  const std::vector<std::string> texts = TextsOfARun({});
  std::vector<std::string> prompts;
  for (const std::string& prompt : answerer_.prompts)
    prompts.push_back(platform::Cp1252ToUtf8(prompt));
  EXPECT_EQ(prompts, (std::vector<std::string>{
                         " Soll die Bewegung des Mondes (m) oder der Erde (e) simuliert werden ? ",
                         " Exzentrizität (0<=ex<1!) = ",
                         " Neigung der Rotationsachse gegen die Bahnebene in Grad = ",
                         " wahre Anomalie, bei der der Nordpol von der Erde fortzeigt, in Grad: ",
                         " Soll die \"Zeitgleichungsschleife\" gezeichnet werden (j/n) ? "}));
  const auto shown = [&](const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
  };
  for (const char* text :
       {"Eingabe", "OK", "Abbruch", "Mond und Erde auf ihren Kepler-Ellipsen",
        "(Version: 17. Februar 2015)",
        "Taste drücken (\"-\",\"+\": rückwärts/vorwärts, \"^\",\"v\": schneller/langsamer, "
        "\"z\": Mond zeichnen,",
        " Blick von Norden", " Blick von der Kante", "Die Tasten",
        "beliebige Taste drücken (\"s\": Bild speichern) ! "})
    EXPECT_TRUE(shown(text)) << text;
  const std::set<std::string> german = Words(texts);
  ASSERT_TRUE(german.contains("Scheibenmitte")) << testing::PrintToString(german);
  ASSERT_TRUE(german.contains("Aufruf"));  // --help

  answerer_.prompts.clear();
  const std::set<std::string> words = Words(TextsOfARun({"--lang", "en"}));
  ASSERT_TRUE(words.contains("eccentricity")) << testing::PrintToString(words);
  EXPECT_EQ(answerer_.prompts[0],
            " Simulate the motion of the Moon or of the Earth (m: Moon, anything else: Earth) ? ");
  EXPECT_EQ(answerer_.proposals[0], "m");
  EXPECT_EQ(answerer_.prompts[4], " Draw the libration loop of the disc centre (y/n) ? ");
  EXPECT_EQ(GermanWordsIn(words, german), std::set<std::string>{});
}

TEST_F(ProgramTest, TheRealMoonInEnglishWithoutAGermanWord) {
  const std::set<std::string> german = Words(TextsOfAMoonRun({}));
  ASSERT_TRUE(german.contains("Gesamtlibration")) << testing::PrintToString(german);
  const std::set<std::string> words = Words(TextsOfAMoonRun({"--lang", "en"}));
  ASSERT_TRUE(words.contains("libration")) << testing::PrintToString(words);
  EXPECT_EQ(GermanWordsIn(words, german), std::set<std::string>{});
}

TEST_F(ProgramTest, TheRealMoonFromAPlaceInEnglishWithoutAGermanWord) {
  const std::set<std::string> german = Words(TextsOfAMoonRun({"--place", "52.52,13.40"}));
  ASSERT_TRUE(german.contains("Beobachtungsort")) << testing::PrintToString(german);
  const std::set<std::string> words =
      Words(TextsOfAMoonRun({"--lang", "en", "--place", "52.52,13.40"}));
  ASSERT_TRUE(words.contains("Parallactic")) << testing::PrintToString(words);
  EXPECT_EQ(GermanWordsIn(words, german), std::set<std::string>{});
}

// The Moon's map named on the command line: a Moon run's disc view shows
// it (one that cannot be read ends the program like a bad parameter file).
TEST_F(ProgramTest, MoonMapOnTheCommandLinePaintsTheMoonsDisc) {
  QImage map(64, 32, QImage::Format_RGB32);
  map.fill(QColor(200, 160, 80));
  ASSERT_TRUE(map.save("karte.png"));
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--moon-map", "karte.png", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  Key(Qt::Key_Z, 'z');
  ASSERT_TRUE(QTest::qWaitFor([] { return Control.DiscShown; }, 5000));
  const int r = graf::RoundToInt(Sim.ApparentRadius / 3);
  int lit = 0, all = 0;  // the near side faces the Earth: the map at full brightness
  for (int y = -r / 2; y <= r / 2; ++y)
    for (int x = -r / 2; x <= r / 2; ++x, ++all)
      lit += Px(Sim.DiscX + x, Sim.DiscY + y) == platform::MakeColor(200, 160, 80);
  EXPECT_GT(lit, all * 8 / 10);
}

// A paced frame waits for its instant: it counts as shown (and is recorded,
// and ends a run of so many frames) only once it is drawn.
TEST_F(ProgramTest, APacedFrameCountsAsShownOnceDrawn) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--run", "--pace", "30", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  const std::int64_t offset = sim::Script.FramesShown - Frames();
  bool waited = false;
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        waited = waited || sim::Frame.Pending;
        EXPECT_EQ(sim::Script.FramesShown - Frames(), offset);
        return Frames() >= 5;
      },
      5000));
  EXPECT_TRUE(waited);
}

// ---- Answering during long frames -------------------------------------------------

constexpr std::int32_t LongestWait = 1 << 30;  // ms: as far as the down arrow doubles it
constexpr std::int32_t MostSteps = 1 << 30;    // as far as Page Up doubles them
constexpr auto KeyDeadline = std::chrono::milliseconds(200);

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

  // Ends the process with status 3 unless it has ended before.
  static void Watchdog() {
    std::thread([] {
      std::this_thread::sleep_for(KeyDeadline);
      std::_Exit(3);
    }).detach();
  }
};

TEST_P(LongFrameTest, EscStartsANewRunAtOnceOtherKeysWait) {
  StartLongFrame();
  const std::int32_t delay = Sim.FrameDelay;
  Key(Qt::Key_Down);          // queued for the frame's end, as every key
  ASSERT_TRUE(WaitTicks(1));  // the key woke a tick, which left it queued
  EXPECT_EQ(Sim.FrameDelay, delay);
  EXPECT_EQ(Fenster.KeyBuffer.size(), 1u);
  const auto pressed = std::chrono::steady_clock::now();
  Key(Qt::Key_Escape, 27);
  ASSERT_TRUE(QTest::qWaitFor([] { return completedStarts == 2; }, 5000));
  EXPECT_LT(std::chrono::steady_clock::now() - pressed, KeyDeadline);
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

TEST_F(ProgramTest, KeyTableLiesOverThePictureUntilTheNextKeyAndAdvancesNothing) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"mond.txt"});
  ASSERT_TRUE(WaitStarted());
  Key(Qt::Key_X, 'x');
  ExpectFrames(1);
  for (const bool overDisc : {false, true}) {
    SCOPED_TRACE(overDisc ? "over the disc" : "over the orbit");
    if (overDisc) {
      Key(Qt::Key_Z, 'z');
      ASSERT_TRUE(QTest::qWaitFor([] { return Control.DiscShown; }, 5000));
    }
    const auto time = Sim.OrbitTime;
    OverlayRoundTrip(Qt::Key_F1, [&](const QImage& before, const QImage& shown) {
      const overlay::Changes c =
          overlay::Compare(before, shown, Colour(Kern.Black), Colour(Kern.White));
      EXPECT_GT(c.count, 1000);
      EXPECT_TRUE(c.onlyBlackAndWhite);
      EXPECT_LE(std::abs(c.left + c.right - Sim.MaxX), 2);  // in the middle
      EXPECT_LE(std::abs(c.top + c.bottom - Sim.MaxY), 2);
    });
    // The next key took the table away and did nothing else.
    EXPECT_EQ(Frames(), 1);
    EXPECT_EQ(Sim.OrbitTime, time);
    EXPECT_EQ(Control.DiscShown, overDisc);
  }
  Key(Qt::Key_X, 'x');  // the disc's key: a redraw, no step
  Key(Qt::Key_X, 'x');
  ExpectFrames(2);
}

TEST_F(ProgramTest, ChartsLieOverThePictureWithTheCurrentPointAndTheNextKeyPutsItBack) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n0.0549\n6.8\n256.3\nj\n";
  Start({"mond.txt"});
  ASSERT_TRUE(WaitStarted());
  for (int i = 1; i <= 25; ++i) Key(Qt::Key_X, 'x');
  ExpectFrames(25);
  const QRgb current = qRgb(0, 150, 0);  // the marker's colour
  for (const bool overDisc : {false, true}) {
    SCOPED_TRACE(overDisc ? "over the disc" : "over the orbit");
    if (overDisc) {
      Key(Qt::Key_Z, 'z');
      ASSERT_TRUE(QTest::qWaitFor([] { return Control.DiscShown; }, 5000));
    }
    const auto time = Sim.OrbitTime;
    const auto loopCount = Sim.LoopCount;
    const auto loopPoints = Sim.LoopPoints;
    const auto penWorld = graf::PenWorld;
    OverlayRoundTrip(Qt::Key_F2, [&](const QImage& before, const QImage& shown) {
      // Two white chart boxes side by side, 1260 x 700 in the middle of the screen.
      const int left = (Sim.MaxX + 1 - 1260) / 2, top = (Sim.MaxY + 1 - 700) / 2;
      EXPECT_EQ(shown.pixel(left, top), qRgb(255, 255, 255));
      EXPECT_EQ(shown.pixel(left + 1259, top + 699), qRgb(255, 255, 255));
      EXPECT_EQ(shown.pixel(left - 1, top - 1), before.pixel(left - 1, top - 1));
      EXPECT_EQ(shown.pixel(left + 1260, top + 700), before.pixel(left + 1260, top + 700));
      // The current point: a line across the time chart at its day, and marks.
      int column = -1, longest = 0;
      for (int x = left; x < left + 630; ++x) {
        int n = 0;
        for (int y = top; y < top + 700; ++y) n += shown.pixel(x, y) == current;
        if (n > longest) longest = n, column = x;
      }
      EXPECT_GT(longest, 400);
      const int plotLeft = left + 64, plotRight = left + 630 - 1 - 64;
      EXPECT_NEAR(column, plotLeft + double(time) * (plotRight - plotLeft), 1.0);
      int loopMark = 0;
      for (int y = top; y < top + 700; ++y)
        for (int x = left + 630; x < left + 1260; ++x) loopMark += shown.pixel(x, y) == current;
      EXPECT_GE(loopMark, 49) << "the current point on the loop";
    });
    // The next key took the charts away and did nothing else.
    EXPECT_EQ(Frames(), 25);
    EXPECT_EQ(Sim.OrbitTime, time);
    EXPECT_EQ(Sim.LoopCount, loopCount);
    ASSERT_EQ(Sim.LoopPoints.size(), loopPoints.size());
    for (std::size_t i = 0; i < loopPoints.size(); ++i)
      ASSERT_TRUE(Sim.LoopPoints[i].X == loopPoints[i].X &&
                  Sim.LoopPoints[i].Y == loopPoints[i].Y && Sim.LoopPoints[i].Z == loopPoints[i].Z)
          << "loop point " << i;
    EXPECT_EQ(graf::PenWorld.ScaleX, penWorld.ScaleX);
    EXPECT_EQ(graf::PenWorld.ViewBottom, penWorld.ViewBottom);
    EXPECT_EQ(Control.DiscShown, overDisc);
  }
  Key(Qt::Key_X, 'x');  // the disc's key: a redraw, no step
  Key(Qt::Key_X, 'x');
  ExpectFrames(26);
  EXPECT_NEAR(double(Sim.OrbitTime), 0.104, 1e-12);
}

namespace window {

// The orbit state a new layout must keep.
struct OrbitState {
  Real orbitTime, meanAnomaly, eccentricAnomaly, trueAnomaly, bodyX, bodyY;
  std::int32_t direction, frameDelay, stepsPerFrame, loopCount;
  bool waitForKey;
  bool operator==(const OrbitState&) const = default;
};

OrbitState Now() {
  return {Sim.OrbitTime,     Sim.MeanAnomaly, Sim.EccentricAnomaly, Sim.TrueAnomaly,
          Sim.BodyX,         Sim.BodyY,       Sim.Direction,        Sim.FrameDelay,
          Sim.StepsPerFrame, Sim.LoopCount,   Control.WaitForKey};
}

// The layout rule for a screen of maxX x maxY, as every start applies it.
void ExpectLaidOutFor(int maxX, int maxY) {
  const int ch = Kern.CharHeight;
  EXPECT_EQ(Sim.MaxX, maxX);
  EXPECT_EQ(Sim.MaxY, maxY);
  EXPECT_EQ(Sim.DiscScale, maxY / 2 - 100);
  EXPECT_EQ(Sim.NorthViewBottom, maxY - 6 * ch - 120);
  // The north view is centred between the margins, at height / 2.2 pixels per semi-major axis.
  const double scale = (Sim.NorthViewBottom - 35) / 2.2;
  EXPECT_NEAR(Sim.CentralScreenX, (5 + maxX - 5) / 2.0 + double(Sim.Eccentricity) * scale, 1);
  EXPECT_NEAR(Sim.CentralScreenY, (35 + Sim.NorthViewBottom) / 2.0, 1);
  EXPECT_NEAR(Sim.BodyScreenX, (5 + maxX - 5) / 2.0 + double(Sim.BodyX) * scale, 1);
  // Drawn to the window's edges: the separators reach the last column.
  const platform::Color white = Fenster.ColorTable[Kern.White];
  EXPECT_EQ(Kern.DrawCanvas->Pixel(maxX - 1, Sim.NorthViewBottom + 20), white);
  EXPECT_EQ(Kern.DrawCanvas->Pixel(maxX - 1, maxY - 6 * ch), white);
}

}  // namespace window

TEST_F(ProgramTest, WindowIsLaidOutFromItsClientSizeAndAResizeKeepsTheOrbit) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--window=900x700", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  QWidget* form = platform::DisplayWidget();
  EXPECT_EQ(form->size(), QSize(900, 700));
  EXPECT_FALSE(form->windowFlags() & Qt::FramelessWindowHint);
  EXPECT_EQ(Kern.DrawCanvas->Width(), 900);
  EXPECT_EQ(Kern.DrawCanvas->Height(), 700);
  window::ExpectLaidOutFor(899, 699);

  Key(Qt::Key_Minus, '-');  // backwards, slower, larger steps: all of it must stay
  Key(Qt::Key_Down);
  Key(Qt::Key_PageUp);
  ExpectFrames(3);
  const window::OrbitState before = window::Now();
  form->resize(1200, 900);
  ASSERT_TRUE(QTest::qWaitFor([] { return Sim.MaxX == 1199; }, 5000));
  ASSERT_TRUE(WaitTicks(1));
  EXPECT_EQ(Kern.DrawCanvas->Width(), 1200);
  EXPECT_EQ(Kern.DrawCanvas->Height(), 900);
  window::ExpectLaidOutFor(1199, 899);
  EXPECT_TRUE(window::Now() == before);
  EXPECT_FALSE(Sim.RedrawAll);  // drawn at once, not on the next key
  EXPECT_EQ(Px(Sim.CentralScreenX, Sim.CentralScreenY), Colour(Sim.CentralColor));

  Key(Qt::Key_X, 'x');
  ExpectFrames(4);
  // The frame is the one the orbit would have made without the resize.
  const window::OrbitState after = window::Now();
  Sim.OrbitTime = before.orbitTime;
  Sim.EccentricAnomaly = before.eccentricAnomaly;
  for (int i = 0; i < before.stepsPerFrame; ++i) sim::AdvanceSubStep();
  EXPECT_EQ(after.trueAnomaly, Sim.TrueAnomaly);
  EXPECT_EQ(after.orbitTime, Sim.OrbitTime);
  EXPECT_EQ(after.direction, -1);
}

TEST_F(ProgramTest, PngSnapshotHoldsTheScreen) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--png", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  const QImage shown = Kern.DrawCanvas->Image()->copy();
  Key(Qt::Key_S, 's');
  ASSERT_TRUE(QTest::qWaitFor([] { return fs::exists("libration1.png"); }, 5000));
  EXPECT_FALSE(fs::exists("libration1.bmp"));
  QImage saved;
  ASSERT_TRUE(saved.load("libration1.png", "PNG"));
  EXPECT_TRUE(saved.convertToFormat(QImage::Format_RGB32) == shown);
}

TEST_F(ProgramTest, ClosingTheWindowEndsWithStatusZero) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  EXPECT_EXIT(
      {
        Start({"--window", "mond.txt"});
        WaitStarted();
        platform::DisplayWidget()->close();
        RunUntilTheProgramEnds();
        std::exit(3);
      },
      testing::ExitedWithCode(0), "");
}

namespace window {

// Left and right end of the first line of text from the top of the screen.
std::pair<int, int> FirstLineExtent() {
  const platform::Canvas& c = *Kern.DrawCanvas;
  const platform::Color white = Fenster.ColorTable[Kern.White];
  int left = c.Width(), right = -1;
  for (int y = 0; y < c.Height(); ++y) {
    bool ink = false;
    for (int x = 0; x < c.Width(); ++x) {
      if (c.Pixel(x, y) == white) continue;
      ink = true;
      left = std::min(left, x);
      right = std::max(right, x);
    }
    if (!ink && right >= 0) break;  // the line ended
  }
  return {left, right};
}

}  // namespace window

TEST_F(ProgramTest, AResizeDuringTheQuestionsRedrawsTheTitleAndCentresTheDialog) {
  QPoint dialogBefore, dialogAfter;
  std::pair<int, int> titleBefore, titleAfter;
  answerer_.Then([&](QDialog& dialog) {
    dialogBefore = dialog.pos();
    titleBefore = window::FirstLineExtent();
    platform::DisplayWidget()->resize(1200, 900);
    EXPECT_TRUE(QTest::qWaitFor([] { return Kern.ScreenWidth == 1200; }, 5000));
    dialogAfter = dialog.pos();
    titleAfter = window::FirstLineExtent();
    graftest::PressKey(dialog, Qt::Key_Return);
  });
  for (int i = 0; i < 4; ++i) answerer_.Answer(std::nullopt);
  Start({"--window=900x700"});
  ASSERT_TRUE(WaitStarted());
  EXPECT_EQ(dialogAfter - dialogBefore, QPoint(150, 100));
  // The title line is centred on the window, before and after.
  EXPECT_NEAR((titleBefore.first + titleBefore.second) / 2.0, 899 / 2, 2);
  EXPECT_NEAR((titleAfter.first + titleAfter.second) / 2.0, 1199 / 2, 2);
  EXPECT_EQ(titleAfter.second - titleAfter.first, titleBefore.second - titleBefore.first);
  window::ExpectLaidOutFor(1199, 899);
}

TEST_F(ProgramTest, TheKeyTableStaysOverAResizedScreenAndGivesBackTheNewOne) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--window=900x700", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  Key(Qt::Key_F1);
  ASSERT_TRUE(QTest::qWaitFor([] { return sim::OverlayShown(); }, 5000));
  platform::DisplayWidget()->resize(1000, 750);
  ASSERT_TRUE(QTest::qWaitFor([] { return Sim.MaxX == 999; }, 5000));
  ASSERT_TRUE(WaitTicks(1));
  EXPECT_TRUE(sim::OverlayShown());
  const QImage under = sim::Overlay.Under->GetCanvas().Image()->copy();
  EXPECT_EQ(under.size(), QSize(1000, 750));
  EXPECT_FALSE(*Kern.DrawCanvas->Image() == under);  // the table lies over it
  Key(Qt::Key_X, 'x');
  ASSERT_TRUE(QTest::qWaitFor([] { return !sim::OverlayShown(); }, 5000));
  EXPECT_TRUE(*Kern.DrawCanvas->Image() == under);
  window::ExpectLaidOutFor(999, 749);
  ExpectFrames(0);
}

TEST_F(ProgramTest, AResizeAmidAFramesSubStepsLaysOutWhenTheFrameEnds) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--window=900x700", "--steps", "100000", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  Key(Qt::Key_X, 'x');
  ASSERT_TRUE(QTest::qWaitFor([] { return sim::Frame.Pending && sim::Frame.StepsDone > 0; }, 5000));
  platform::DisplayWidget()->resize(1200, 900);
  ASSERT_TRUE(QTest::qWaitFor([] { return Kern.ScreenWidth == 1200; }, 5000));
  if (sim::Frame.Pending) {  // else the frame ended in the same tick
    EXPECT_TRUE(Control.LayoutPending);
    EXPECT_EQ(Sim.MaxX, 899);  // the frame's remaining sub-steps draw where it began
  }
  ASSERT_TRUE(QTest::qWaitFor([&] { return Frames() == 1; }, 60000));
  window::ExpectLaidOutFor(1199, 899);
  EXPECT_NEAR(double(Sim.OrbitTime), 100, 1e-9);
  // Nothing of the old layout is left: the screen is the full redraw.
  const QImage shown = Kern.DrawCanvas->Image()->copy();
  sim::RedrawFrame();
  EXPECT_TRUE(*Kern.DrawCanvas->Image() == shown);
}

TEST_F(ProgramTest, ScriptedRunStartsRunningAtTheGivenPaceAndStepsAfterEveryStart) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--run", "--pace", "3", "--steps", "16", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  EXPECT_FALSE(Control.WaitForKey);
  EXPECT_EQ(Sim.FrameDelay, 3);
  EXPECT_EQ(Sim.StepsPerFrame, 16);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Frames() >= 5; }, 5000));  // no key needed
  Key(Qt::Key_Down);
  Key(Qt::Key_PageDown);
  ASSERT_TRUE(QTest::qWaitFor([] { return Sim.StepsPerFrame == 8; }, 5000));
  Key(Qt::Key_Escape, 27);
  ASSERT_TRUE(WaitRestarted());
  EXPECT_FALSE(Control.WaitForKey);
  EXPECT_EQ(Sim.FrameDelay, 3);
  EXPECT_EQ(Sim.StepsPerFrame, 16);
}

// In the smallest window the key lines go on below instead of running off
// the right edge: no glyph in the last columns, the rest in a third line.
TEST_F(ProgramTest, KeyLinesWrapInsideTheSmallestWindow) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  Start({"--window=640x480", "mond.txt"});
  ASSERT_TRUE(WaitStarted());
  const int ch = Kern.CharHeight;
  const auto whiteIn = [&](int left, int top, int right, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x <= right; ++x) n += Px(x, y) == Colour(Kern.White);
    return n;
  };
  // The last column is the window's own (white), outside the black screen.
  EXPECT_EQ(whiteIn(Sim.MaxX - 2, 0, Sim.MaxX - 1, 2 * ch), 0) << "cut at the edge";
  EXPECT_GT(whiteIn(0, 2 * ch + 2, Sim.MaxX, 3 * ch), 0) << "no third line";
}

TEST_F(ProgramTest, KeyTableFitsEveryWindowWhole) {
  std::ofstream("mond.txt", std::ios::binary) << "m\n";
  for (const QSize size : {QSize(640, 480), QSize(1000, 750)}) {
    SCOPED_TRACE(size.width());
    Start({"--window=" + std::to_string(size.width()) + "x" + std::to_string(size.height()),
           "mond.txt"});
    ASSERT_TRUE(WaitStarted());
    const QImage before = Kern.DrawCanvas->Image()->copy();
    const int fontSize = Kern.DrawCanvas->FontSize(), charHeight = Kern.CharHeight;
    Key(Qt::Key_F1);
    ASSERT_TRUE(QTest::qWaitFor([] { return sim::OverlayShown(); }, 5000));
    const QImage& shown = *Kern.DrawCanvas->Image();
    const overlay::Changes c =
        overlay::Compare(before, shown, Colour(Kern.Black), Colour(Kern.White));
    // Framed inside the screen, and the text clear of the frame on both sides.
    EXPECT_GT(c.left, 0);
    EXPECT_LT(c.right, Sim.MaxX);
    for (int y = c.top + 1; y < c.bottom; ++y)
      for (const int x : {c.left + 1, c.left + 2, c.right - 2, c.right - 1})
        ASSERT_EQ(Px(x, y), Colour(Kern.Black)) << x << ", " << y;
    EXPECT_EQ(Kern.DrawCanvas->FontSize(), fontSize);  // the screen's font back for the run
    EXPECT_EQ(Kern.CharHeight, charHeight);
    Key(Qt::Key_X, 'x');
    ASSERT_TRUE(QTest::qWaitFor([] { return !sim::OverlayShown(); }, 5000));
    EXPECT_TRUE(*Kern.DrawCanvas->Image() == before);
  }
}
