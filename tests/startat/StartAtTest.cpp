// SPDX-License-Identifier: GPL-3.0-or-later
// A run started at a position on the orbit, as the real executable on the
// offscreen platform: its first frame is the frame a run from periapsis
// showed there, pixel for pixel, also backwards and with the live disc.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "app/RunExecutable.h"

namespace {

class StartAtTest : public simtest::ExecutableTest {
 protected:
  StartAtTest() : ExecutableTest("libration-startat-") {}
  void SetUp() override {
    ExecutableTest::SetUp();
    File("p.txt", "m\n0.3\n20\n100\nj\n");
  }
  // The last frame of a run of these options, recorded into folder.
  QImage LastFrame(const std::string& options, const std::string& folder, int frames) {
    const std::string args = "--lang de --window=800x600 --pace 0 --frames " +
                             std::to_string(frames) + " --record " + Path(folder) + " " + options +
                             " " + Path("p.txt");
    const simtest::Result run = Run(args);
    EXPECT_EQ(run.status, 0) << args << ": " << run.err;
    char name[32];
    std::snprintf(name, sizeof name, "/frame%06d.png", frames);
    return QImage(QString::fromStdString(Path(folder) + name));
  }
};

TEST_F(StartAtTest, TheFirstFrameIsTheFrameARunShowedThere) {
  struct Case {
    const char* name;
    const char* run;  // from periapsis, running
    const char* at;   // the same position, started there
    int frames;       // of the run, the first at periapsis
  };
  const Case cases[] = {
      // 37 frames of 7 sub-steps: 252 sub-steps, the loop and trail of each frame
      {"forwards with the live disc", "--run --steps 7 --disc", "--steps 7 --disc --at 252", 37},
      {"backwards", "--run --steps 5 --reverse", "--steps 5 --reverse --at -150", 31},
  };
  for (const Case& c : cases) {
    const std::string folder = std::string("run-") + std::to_string(&c - cases);
    const QImage expected = LastFrame(c.run, folder, c.frames);
    const QImage started = LastFrame(std::string(c.at) + " --pause", folder + "-at", 1);
    ASSERT_FALSE(expected.isNull()) << c.name;
    EXPECT_TRUE(started == expected) << c.name;
  }
}

// The options of a start where another left off, refused with status 2
// and their message before anything is shown.
TEST_F(StartAtTest, StartOptionsOutOfRangeOrWithoutTheirViewAreRefused) {
  const std::string p = Path("p.txt");
  const struct {
    std::string args, message;
  } cases[] = {
      {"--at 1000001 " + p, "Der Wert \"1000001\" von --at ist keine ganze Zahl von -1000000 bis"},
      {"--at 5", "--at braucht eine Parameterdatei."},
      {"--pause", "--pause braucht eine Parameterdatei."},
      {"--moon --at 5", "--at gilt nicht mit --moon."},
      {"--moon --moon-step 2x",
       "Der Schritt \"2x\" ist keine Angabe wie 30s, 10min, 3h oder 7d (eine positive Zahl mit "
       "der Einheit s, min, h oder d)."},
      {"--moon --zenith-up", "--zenith-up braucht --place."},
      {"--zenith-up --place 52,13 " + p, "--zenith-up gilt nur mit --moon."},
  };
  for (const auto& c : cases) {
    const simtest::Result run = Run("--lang de " + c.args);
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.out, "") << c.args;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << c.args << ": " << run.err;
  }
}

}  // namespace
