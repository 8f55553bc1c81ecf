// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted runs and frame recording, run as the real executable on the
// offscreen platform: what lands in the folder, the exit status, the errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QImage>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "app/RunExecutable.h"

namespace {

namespace fs = std::filesystem;

// Drives the real executable through recorded and unrecorded runs and judges it from outside: by
// exit status, by the messages on standard error and by the PNG files left in the test's folder.
// SetUp puts a parameter file there, the tests build a command line around it, and the helpers
// below turn a folder into a set of names that can be compared with the frames expected. Status 1
// stands for a run that failed on its files, status 2 for a command line refused before anything
// was made.
class ScriptedRunTest : public simtest::ExecutableTest {
 protected:
  ScriptedRunTest() : ExecutableTest("libration-scripted-") {}
  void SetUp() override {
    // The base makes dir_, and File writes into it, so this call has to come first.
    ExecutableTest::SetUp();
    File("mond.txt", "m\n");
  }

  // --lang de goes before the arguments, so the expected German texts do not depend on the
  // language of the environment. Tests of English messages call Run instead.
  simtest::Result Start(const std::string& args, const std::string& env = "") {
    return Run("--lang de " + args, env);
  }
  std::string Film() const { return Path("film"); }
  std::string Mond() const { return Path("mond.txt"); }
};

// A set, because a directory is listed in no fixed order. Entries are listed without being opened,
// so a broken link shows up too; a folder that does not exist throws and fails the test.
std::set<std::string> Names(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
  return names;
}

// Six digits with leading zeros: 1 becomes frame000001.png.
std::string FrameName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "frame%06d.png", number);
  return name;
}

// Both ends count: FrameNames(1, 50) holds 50 names, FrameNames(1, 1) one.
std::set<std::string> FrameNames(int from, int to) {
  std::set<std::string> names;
  for (int i = from; i <= to; ++i) names.insert(FrameName(i));
  return names;
}

std::string Contents(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

TEST_F(ScriptedRunTest, RecordedRunWritesEveryFrameWholeAtTheWindowsSize) {
  const struct {
    const char* options;
    int width, height;
  } cases[] = {
      {"--pace 0", 1280, 1024},                  // full screen: the test screen's size
      {"--window=900x700 --pace 20", 900, 700},  // frames that wait before they step
      {"--window=300x200 --pace 0", 640, 480},   // raised to the smallest layout
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.options);
    // The cases share one folder, and frames left by the case before would make the next run
    // refuse to record.
    fs::remove_all(Film());
    const auto run =
        Start(std::string(c.options) + " --run --frames 50 --record " + Film() + "/neu " + Mond());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err.find("Fehler"), std::string::npos) << run.err;
    ASSERT_EQ(Names(Film() + "/neu"), FrameNames(1, 50));  // the folder made, nothing else in it
    std::vector<QImage> frames;
    for (int i = 1; i <= 50; ++i) {
      QImage frame;
      // Decoding the picture shows that the file holds a whole frame, which its name alone would
      // not; ASSERT stops before an empty image is compared.
      ASSERT_TRUE(frame.load(QString::fromStdString(Film() + "/neu/" + FrameName(i)), "PNG")) << i;
      EXPECT_EQ(frame.size(), QSize(c.width, c.height)) << i;
      frames.push_back(frame);
    }
    // The body moves from frame to frame: each file is a frame of its own.
    for (int i = 1; i < 50; ++i) EXPECT_FALSE(frames[i] == frames[i - 1]) << i + 1;
  }
}

TEST_F(ScriptedRunTest, FramesEndTheRunWithoutRecording) {
  const auto run = Start("--window --run --pace 1 --steps 8 --frames 30 " + Mond());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err.find("Fehler"), std::string::npos) << run.err;
  // Zero is a valid count: the run ends with success, not as bad input.
  EXPECT_EQ(Start("--frames 0 " + Mond()).status, 0);
}

TEST_F(ScriptedRunTest, AnEarlierRecordingIsNeverOverwritten) {
  fs::create_directories(Film());
  // Not a picture at all, so the refusal hangs on the file's name, and the comparison below can
  // tell whether its contents changed.
  std::ofstream(Film() + "/" + FrameName(1), std::ios::binary) << "erste Aufnahme";
  auto run = Start("--run --pace 0 --frames 5 --record " + Film() + " " + Mond());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Im Ordner \"" + Film() + "\" liegt schon eine Aufnahme"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(Contents(Film() + "/" + FrameName(1)), "erste Aufnahme");
  EXPECT_EQ(Names(Film()), FrameNames(1, 1));

  // A later name taken (a broken link counts too): the frames before it are
  // kept whole, the taken one is left as it is, and nothing comes after it.
  fs::remove(Film() + "/" + FrameName(1));
  // The link's target does not exist, so a test for existence that follows links would call the
  // name free. With frame 4 taken and 10 asked for, frames 1 to 3 are written and the run ends
  // with status 1.
  fs::create_symlink("nirgends", Film() + "/" + FrameName(4));
  run = Start("--run --pace 0 --frames 10 --record " + Film() + " " + Mond());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(
      run.err.find("Fehler: Die Datei \"" + Film() + "/" + FrameName(4) + "\" gibt es schon."),
      std::string::npos)
      << run.err;
  EXPECT_EQ(Names(Film()), FrameNames(1, 4));
  EXPECT_TRUE(fs::is_symlink(Film() + "/" + FrameName(4)));
  for (int i = 1; i <= 3; ++i)
    EXPECT_FALSE(QImage(QString::fromStdString(Film() + "/" + FrameName(i))).isNull()) << i;
}

TEST_F(ScriptedRunTest, AFolderThatCannotTakeFramesEndsWithStatusOne) {
  // Permissions do not bind root; /proc holds no new files for anyone.
  fs::create_directories(Film());
  // Without write permission the folder can still be listed, which is_empty below needs, but it
  // takes no new files. TearDown adds the permissions again before it removes the folder.
  fs::permissions(Film(), fs::perms::owner_read | fs::perms::owner_exec);
  const std::string unwritable = ::geteuid() == 0 ? "/proc/self" : Film();
  const std::string under = ::geteuid() == 0 ? "/proc/self/" : Film() + "/";
  auto run = Start("--run --pace 0 --frames 5 --record " + unwritable + " " + Mond());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Fehler: Die Datei \"" + under + FrameName(1) +
                         "\" kann nicht geschrieben werden: "),
            std::string::npos)
      << run.err;
  EXPECT_TRUE(fs::is_empty(Film()));

  // A regular file in the place of a parent folder: nothing can be created beneath it, not even by
  // root.
  std::ofstream(dir_ / "datei", std::ios::binary) << "x";
  run = Start("--record " + (dir_ / "datei" / "film").string() + " " + Mond());
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("Der Ordner \"" + (dir_ / "datei" / "film").string() +
                         "\" für die Bilder lässt sich nicht anlegen."),
            std::string::npos)
      << run.err;
}

TEST_F(ScriptedRunTest, BadScriptOptionsEndWithStatusTwoBeforeAnyWindow) {
  const struct {
    std::string args, message;
  } cases[] = {
      {"--window=1280 " + Mond(), "Die Fenstergröße \"1280\" ist keine Angabe wie 1280x800"},
      {"--window=0x600 " + Mond(), "Die Fenstergröße \"0x600\""},
      {"--window=800x600x2 " + Mond(), "Die Fenstergröße \"800x600x2\""},
      {"--pace 10001 " + Mond(),
       "Der Wert \"10001\" von --pace ist keine ganze Zahl von 0 bis 10000"},
      {"--pace -1 " + Mond(), "von --pace"},
      {"--steps 0 " + Mond(), "von --steps"},
      {"--zoom 4 " + Mond(), "Der Wert \"4\" von --zoom ist keiner von 1, 1.5, 2 und 3."},
      {"--zoom 2 --table " + Mond(), "--zoom gilt nicht mit --table."},
      {"--frames 50", "--frames braucht eine Parameterdatei."},
      {"--run --record " + Film(), "--run braucht eine Parameterdatei."},
      {"--record= " + Mond(), "--record braucht den Namen eines Ordners."},
      {"--backwards --run " + Mond(), "--backwards gilt nur mit --table."},
      // Options a tool does not use: taken, they would do nothing.
      {"--moon --frames 0 --backwards", "--backwards gilt nicht mit --moon."},
      {"--moon 2026-01-01 --frames 0 --steps 4", "--steps gilt nicht mit --moon."},
      {"--table " + Mond() + " --record " + Film(), "--record gilt nicht mit --table."},
      {"--table " + Mond() + " --moon-map karte.png", "--moon-map gilt nicht mit --table."},
      {"--moon-table 2026-01-01 2026-01-02 1h --frames 3", "--frames gilt nicht mit --moon-table."},
      {"--chart " + Path("a.svg") + " " + Mond() + " --png", "--png gilt nicht mit --chart."},
      {"--moon-chart " + Path("a.svg") + " 2026-01-01 2026-02-01 --window",
       "--window gilt nicht mit --moon-chart."},
      {"--version --run", "--run gilt nicht mit --version."},
      {"--version " + Mond(), "Überzähliges Argument"},
      // A value left out: the next option is not taken for it.
      {"--record --run --frames 0 " + Mond(),
       "Der Option --record fehlt ihr Wert: \"--run\" ist eine Option."},
      {"--pace -h " + Mond(), "Der Option --pace fehlt ihr Wert: \"-h\" ist eine Option."},
      {"--run --record " + Film() + " --frames --png " + Mond(), "--frames fehlt ihr Wert"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const auto run = Start(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
  }
  // Looked at once after the whole table: several of its lines name this folder or the chart, and
  // a refused command must not have created either.
  EXPECT_FALSE(fs::exists(Film()));
  EXPECT_FALSE(fs::exists(Path("a.svg")));

  // In English as well; a name that starts with a dash is still a value as --option=value.
  auto run = Run("--lang en --moon --frames 0 --steps 4");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("--steps does not apply with --moon."), std::string::npos) << run.err;
  // The cd makes relative names land in dir_. Had --run been taken as the folder's name, it would
  // appear there, where the next check looks.
  run = Run("--lang en --record --run --frames 0 " + Mond(), "cd " + dir_.string() + " &&");
  EXPECT_NE(run.err.find("The option --record lacks its value: \"--run\" is an option."),
            std::string::npos)
      << run.err;
  EXPECT_FALSE(fs::exists(dir_ / "--run"));
  // The = ties the value to its option, so -film is a folder's name here although it starts with a
  // dash.
  run = Start("--record=-film --pace 0 --frames 1 --run " + Mond(), "cd " + dir_.string() + " &&");
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(Names(dir_ / "-film"), FrameNames(1, 1));
}

}  // namespace
