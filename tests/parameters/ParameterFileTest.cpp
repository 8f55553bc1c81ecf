// SPDX-License-Identifier: GPL-3.0-or-later
// The parameter file read and converted: a mode line alone takes the mode's
// default set, a comment after a blank is no part of the number, the loop
// answer in any language's letter; a file that cannot be used names itself
// and the line at fault. And the default sets a mode answer chooses.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "TestFolder.h"
#include "parameters/ParameterFile.h"

namespace {

// Writes small parameter files into a temporary folder, reads them back through LoadParameterFile
// and compares the mode, the texts, the loop answer and the converted numbers. SetUp makes the
// folder before each test and TearDown removes it with whatever Write put there. DefaultSet is
// tested apart, on plain strings and without a folder.
class ParameterFileTest : public testing::Test {
 protected:
  void SetUp() override { dir_ = testfolder::Make("libration-parameters-"); }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Write(const std::string& contents) {
    const std::string name = (dir_ / "p.txt").string();
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before its name is returned. Binary mode keeps the line ends as given on Windows too.
    std::ofstream(name, std::ios::binary) << contents;
    return name;
  }
  std::filesystem::path dir_;
};

TEST_F(ParameterFileTest, FilesThatConvert) {
  struct Case {
    const char* contents;
    bool moon;
    const char *e, *tilt, *pole;
    char loop;
    double eValue, tiltValue, poleValue;
  };
  // A mode line alone gives 'j' for the loop, but a file that lists its numbers and stops before
  // the loop line gives 'n'. "Ja" keeps its capital, while "yes" becomes 'j'.
  const Case cases[] = {
      {"m\n", true, "0.0549", "6.8", "256.3", 'j', 0.0549, 6.8, 256.3},
      {"M", true, "0.0549", "6.8", "256.3", 'j', 0.0549, 6.8, 256.3},
      {"e\n", false, "0.0167", "23.5", "350", 'j', 0.0167, 23.5, 350},
      {"x rest of line\n", false, "0.0167", "23.5", "350", 'j', 0.0167, 23.5, 350},
      {"m\n0.0549 Exzentrizitaet\n6.8 Grad\n256.3\nn\n", true, "0.0549", "6.8", "256.3", 'n',
       0.0549, 6.8, 256.3},
      {"e\n0\n90\n90\nJa\n", false, "0", "90", "90", 'J', 0, 90, 90},
      {"m\n0.5\n45\n0\nyes\n", true, "0.5", "45", "0", 'j', 0.5, 45, 0},
      {"m\n0.5\n45\n0\n", true, "0.5", "45", "0", 'n', 0.5, 45, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents);
    const sim::Parameters p = sim::LoadParameterFile(Write(c.contents));
    EXPECT_EQ(p.MoonMode, c.moon);
    EXPECT_EQ(p.EccentricityText, c.e);
    EXPECT_EQ(p.TiltText, c.tilt);
    EXPECT_EQ(p.PoleAnomalyText, c.pole);
    EXPECT_EQ(p.LoopAnswer, c.loop);
    EXPECT_NEAR(double(p.Eccentricity), c.eValue, 1e-15);
    // Doubles near 256 lie about 5.7e-14 apart, so 1e-13 allows the angles less than two such
    // steps.
    EXPECT_NEAR(double(p.AxisTilt), c.tiltValue, 1e-13);
    EXPECT_NEAR(double(p.PoleAwayAnomaly), c.poleValue, 1e-13);
  }
}

TEST_F(ParameterFileTest, FilesThatCannotBeUsedNameThemselvesAndTheLineAtFault) {
  struct Case {
    const char* contents;  // null: no file
    const char* message;   // a part of the message
  };
  const Case cases[] = {
      {"m\n0,0549\n6.8\n256.3\nj\n", "Zeile 2"}, {"m\n0,0549\n6.8\n256.3\nj\n", "Punkt"},
      {"m\n0.0549\n6.8\n", "Zeile 4"},           {"m\n0.0549\n\n256.3\nj\n", "Zeile 3"},
      {"m\n1\n6.8\n256.3\nj\n", "0 <= e < 1"},   {"m\n-0.1\n6.8\n256.3\nj\n", "0 <= e < 1"},
      {nullptr, "kann nicht geöffnet werden"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.contents ? c.contents : "(no file)");
    const std::string name = c.contents ? Write(c.contents) : (dir_ / "fehlt.txt").string();
    try {
      sim::LoadParameterFile(name);
      ADD_FAILURE() << "no error";
    } catch (const sim::ParameterError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(std::filesystem::path(name).filename().string()), std::string::npos)
          << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

TEST(DefaultSetTest, MoonAndEarthInEitherCaseAndAnyOtherAnswerKeepsTheTexts) {
  bool moon = false;
  std::string e = "0.5", tilt = "45", pole = "0";
  // An unknown answer changes nothing here, whereas a file that begins with x gets the Earth's
  // set.
  EXPECT_FALSE(sim::DefaultSet('x', moon, e, tilt, pole));
  EXPECT_EQ(e + tilt + pole, "0.5450");
  EXPECT_FALSE(moon);
  EXPECT_TRUE(sim::DefaultSet('M', moon, e, tilt, pole));
  EXPECT_TRUE(moon);
  EXPECT_EQ(e + ";" + tilt + ";" + pole, "0.0549;6.8;256.3");
  EXPECT_TRUE(sim::DefaultSet('e', moon, e, tilt, pole));
  EXPECT_FALSE(moon);
  EXPECT_EQ(e + ";" + tilt + ";" + pole, "0.0167;23.5;350");
}

}  // namespace
