// SPDX-License-Identifier: GPL-3.0-or-later
// The program's questions, keys, snapshots and start files, in-process.
#include "app/ProgramTest.h"

namespace {

using namespace programtest;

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

// A parameter file's loop line reads alike in every language: yes is "j",
// "y", "o" or "s" in either case, anything else no.
TEST_F(ProgramTest, TheLoopLineReadsAlikeInEveryLanguage) {
  for (const auto& [line, loop] :
       {std::pair{"o", true}, std::pair{"S", true}, std::pair{"s", true}, std::pair{"O", true},
        std::pair{"n", false}, std::pair{"x", false}}) {
    SCOPED_TRACE(line);
    std::ofstream("p.txt", std::ios::binary) << "m\n0.0549\n6.8\n256.3\n" << line << "\n";
    Start({"--lang", "fr", "p.txt"});
    ASSERT_TRUE(WaitStarted());
    EXPECT_EQ(Sim.DrawLoop, loop);
  }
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

}  // namespace
