// SPDX-License-Identifier: GPL-3.0-or-later
// The read-out table, run as the real executable without a display.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/RunExecutable.h"

namespace {

namespace fs = std::filesystem;

using simtest::Result;

// Runs the command-line tools of the executable and checks what they write: CSV tables are parsed
// into rows of numbers and held against orbital mechanics, while messages, help and charts are
// judged by exit status and pieces of text. Start adds no language of its own, so the German
// messages expected here need an inherited environment that selects no other one. Tests that need
// a standard output without a reader, or a closed one, go through RunWithOutput, which forks a
// child and prepares its descriptors before the program starts.
class TableTest : public simtest::ExecutableTest {
 protected:
  TableTest() : ExecutableTest("libration-table-") {}
  Result Start(const std::string& args, const std::string& env = "") { return Run(args, env); }
};

using Row = std::vector<double>;

// Splits the default CSV form: the first line goes to header, the others become numbers. std::stod
// throws on a cell that does not start with a number, which fails the test, but ignores text after
// one. An empty cell at the very end of a line goes unnoticed, so the number of cells has to be
// checked separately.
std::vector<Row> Rows(const std::string& csv, std::string* header = nullptr) {
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  if (header) *header = line;
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    Row row;
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) row.push_back(std::stod(cell));
    rows.push_back(row);
  }
  return rows;
}

// Indexes into a Row, in the order of the header that HeaderAndRowCounts expects; a column added
// to the table needs its place in both. ColumnCount stays last, so its value is the number of
// columns, 14.
enum Column {
  Frame,
  OrbitTime,
  MeanAnomaly,
  EccentricAnomaly,
  TrueAnomaly,
  Radius,
  BodyX,
  BodyY,
  PositionAngle,
  CentreLongitude,
  CentreLatitude,
  TotalLibration,
  LongitudeLibration,
  LoopCount,
  ColumnCount
};

// The word after 0.0549 is part of the test: a number may be followed by text on its line.
// MoonLibrationOverOneOrbit relies on 0.0549 as the eccentricity and 6.8 as the tilt.
const char* const MoonFile = "m\n0.0549 Mondbahn\n6.8\n256.3\nj\n";

TEST_F(TableTest, HeaderAndRowCounts) {
  const std::string moon = File("mond.txt", MoonFile);
  struct Case {
    std::string options;
    // Frame 0 is a row too, so N frames give N + 1 rows. An orbit has 1000 sub-steps: with 3 to a
    // frame, 334 frames are the first to reach 1000 (3 * 334 = 1002), hence 335.
    size_t rows;
  } cases[] = {{"", 251}, {"--steps 3", 335}, {"--steps 1 --frames 10", 11}, {"--frames 0", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.options);
    const Result run = Start("--table " + moon + " " + c.options);
    ASSERT_EQ(run.status, 0) << run.err;
    std::string header;
    const auto rows = Rows(run.out, &header);
    EXPECT_EQ(header,
              "frame,orbit_time,mean_anomaly,eccentric_anomaly,true_anomaly,radius,body_x,body_y,"
              "position_angle,centre_longitude,centre_latitude,total_libration,"
              "longitude_libration,loop_count");
    ASSERT_EQ(rows.size(), c.rows);
    for (const Row& r : rows) ASSERT_EQ(r.size(), size_t(ColumnCount));
    EXPECT_EQ(rows.back()[Frame], double(c.rows - 1));
    // std::stod accepts nan as a number, so the text itself is searched.
    EXPECT_EQ(run.out.find("nan"), std::string::npos);
  }
}

TEST_F(TableTest, StartsAtPeriapsisAndReachesApoapsisAfterHalfAnOrbit) {
  const double e = 0.3;
  // With 500 of an orbit's 1000 sub-steps to a frame, row 0 is periapsis, row 1 apoapsis and row 2
  // periapsis again.
  const Result run =
      Start("--table " + File("p.txt", "e\n0.3\n20\n40\nn\n") + " --steps 500 --frames 2");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0][TrueAnomaly], 0);
  EXPECT_NEAR(rows[0][Radius], 1 - e, 1e-15);
  // The radius is measured from the focus, 0.7 here and 1.3 half an orbit later, but body_x from
  // the centre of the ellipse, so it goes from 1 to -1 whatever e is.
  EXPECT_NEAR(rows[0][BodyX], 1, 1e-15);
  EXPECT_EQ(rows[0][LoopCount], 1);
  EXPECT_NEAR(std::abs(rows[1][TrueAnomaly]), 180, 1e-6 * 180 / M_PI);  // 1e-6 rad
  EXPECT_GT(rows[1][TrueAnomaly], -180);
  EXPECT_NEAR(rows[1][MeanAnomaly], 180, 1e-9);
  EXPECT_NEAR(rows[1][Radius], 1 + e, 1e-9);
  EXPECT_NEAR(rows[1][BodyX], -1, 1e-9);
  EXPECT_NEAR(rows[2][MeanAnomaly], 360, 1e-9);
  EXPECT_NEAR(rows[2][BodyX], 1, 1e-9);
  EXPECT_EQ(rows[2][LoopCount], 3);
}

TEST_F(TableTest, MoonLibrationOverOneOrbit) {
  // The Moon's optical libration: about +-6.3 degrees in longitude and
  // +-6.8 in latitude for e = 0.0549 and a tilt of 6.8 degrees.
  const Result run = Start("--table " + File("mond.txt", MoonFile) + " --steps 1 --frames 1000");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 1001u);
  // Zero is a fair start for the extremes, as the libration swings to both sides of it. In
  // longitude it reaches about 2e in radians: 2 * 0.0549 = 0.1098, or 6.29 degrees, inside the
  // bounds of 6 and 6.6 below.
  double minLon = 0, maxLon = 0, maxLat = 0;
  for (const Row& r : rows) {
    minLon = std::min(minLon, r[LongitudeLibration]);
    maxLon = std::max(maxLon, r[LongitudeLibration]);
    maxLat = std::max(maxLat, std::abs(r[CentreLatitude]));
    ASSERT_GE(r[CentreLongitude], 0);
    ASSERT_LT(r[CentreLongitude], 360);
    ASSERT_GE(r[PositionAngle], 0);
    ASSERT_LT(r[PositionAngle], 360);
  }
  EXPECT_LT(minLon, -6);
  EXPECT_GT(minLon, -6.6);
  EXPECT_GT(maxLon, 6);
  EXPECT_LT(maxLon, 6.6);
  EXPECT_GT(maxLat, 6.7);
  EXPECT_LE(maxLat, 6.8);
}

TEST_F(TableTest, NearlyParabolicOrbitStaysFiniteAndReturnsToPeriapsis) {
  // e = 1 - 1e-7: a plain Newton step from the previous root once sent E to
  // -9.4e20 degrees at the first sub-step and to inf later.
  const double e = 0.9999999;
  // The eccentricity stands here as text and above as a number; keplerMiss is right only while the
  // two agree.
  const std::string file = File("p.txt", "m\n0.9999999\n6.8\n256.3\nj\n");
  // Degrees of M that E - e sin E may miss: Newton's last step of at most
  // 1.7e-5 rad leaves (e/2) d^2 = 1.5e-10 rad.
  constexpr double kKepler = 1e-8;
  // Puts the printed E back into Kepler's equation, M = E - e sin E, and gives the gap in degrees.
  // The sine needs radians, hence the conversion there and back. The 1.5e-10 rad named above are
  // 8.6e-9 degrees, just under kKepler.
  const auto keplerMiss = [e](const Row& r) {
    const double E = r[EccentricAnomaly] * M_PI / 180;
    return std::abs((E - e * std::sin(E)) * 180 / M_PI - r[MeanAnomaly]);
  };
  {
    SCOPED_TRACE("every sub-step of three orbits");
    const Result run = Start("--table " + file + " --steps 1 --frames 3000");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Rows(run.out);
    ASSERT_EQ(rows.size(), 3001u);
    for (size_t i = 1; i < rows.size(); ++i) {
      for (double cell : rows[i]) ASSERT_TRUE(std::isfinite(cell)) << "row " << i;
      ASSERT_LE(keplerMiss(rows[i]), kKepler) << "row " << i;
      // E keeps growing across orbits instead of starting again at 0, so a solver that goes astray
      // shows as a step back or, in the check above, as a miss.
      ASSERT_GT(rows[i][EccentricAnomaly], rows[i - 1][EccentricAnomaly]) << "row " << i;
    }
  }
  {
    SCOPED_TRACE("the ends of a hundred orbits");
    // 1000 sub-steps to a frame make each row the end of an orbit: row 100 has M = 36000 degrees.
    // Errors that add up over many orbits show here without the rows between.
    const Result run = Start("--table " + file + " --steps 1000 --frames 100");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto rows = Rows(run.out);
    ASSERT_EQ(rows.size(), 101u);
    for (size_t i = 1; i < rows.size(); ++i) {
      for (double cell : rows[i]) ASSERT_TRUE(std::isfinite(cell)) << "row " << i;
      EXPECT_NEAR(rows[i][MeanAnomaly], 360.0 * i, 1e-9) << "row " << i;
      EXPECT_LE(keplerMiss(rows[i]), kKepler) << "row " << i;
      // At periapsis v runs 4e10 times faster than M, so the summed orbit
      // time's rounding shows in v; the position is the periapsis point.
      EXPECT_NEAR(rows[i][BodyX], 1, 1e-8) << "row " << i;
      EXPECT_NEAR(rows[i][BodyY], 0, 1e-8) << "row " << i;
    }
  }
}

TEST_F(TableTest, ParameterFilesNamedInAnyScript) {
  const std::string expected = Start("--table " + File("mond.txt", MoonFile)).out;
  ASSERT_FALSE(expected.empty());
  struct Case {
    const char* name;   // the bytes of the name
    const char* shown;  // as a message shows it
  } const cases[] = {
      {"\xC5\x91.txt", "\xC5\x91.txt"},
      {"\xE6\x97\xA5\xE6\x9C\xAC.txt", "\xE6\x97\xA5\xE6\x9C\xAC.txt"},
      {"\xE4.txt", "\\xE4.txt"},  // no UTF-8: escaped, not dropped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    // Single quotes hand the bytes of the name through the shell unchanged.
    const Result run = Start("--table '" + File(c.name, MoonFile) + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, expected);
    const Result missing = Start("--table '" + (dir_ / "fehlt-").string() + c.name + "'");
    EXPECT_EQ(missing.status, 2);
    EXPECT_NE(missing.err.find("fehlt-" + std::string(c.shown) + "\" kann nicht ge"),
              std::string::npos)
        << missing.err;
  }
}

TEST_F(TableTest, ChartsWrittenUnderNamesInAnyScript) {
  // Made beforehand because a chart does not create its folder: the last case here fails on a
  // missing one. --record does create its own.
  fs::create_directories(dir_ / "Bilder \xC5\x91");
  const std::string parameters = File("\xE6\x97\xA5\xE6\x9C\xAC.txt", MoonFile);
  for (const char* name :
       {"Bilder \xC5\x91/\xE6\x97\xA5\xE6\x9C\xAC.svg", "Bilder \xC5\x91/\xE4.png"}) {
    SCOPED_TRACE(name);
    const fs::path chart = dir_ / name;
    const Result run = Start("--chart '" + chart.string() + "' '" + parameters + "'");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_GT(fs::file_size(chart), 0u);
  }
  const Result unwritable =
      Start("--chart '" + (dir_ / "fehlt\xE4/x.svg").string() + "' '" + parameters + "'");
  EXPECT_EQ(unwritable.status, 2);
  EXPECT_NE(unwritable.err.find("fehlt\\xE4/x.svg\" kann nicht geschrieben werden"),
            std::string::npos)
      << unwritable.err;
}

TEST_F(TableTest, FramesRecordedIntoAFolderOfAnyName) {
  const fs::path folder = dir_ / "Bilder \xC5\x91" / "\xE4";  // created with its parent
  // The run draws frames, so it needs a Qt platform; offscreen serves without a display.
  const Result run = Start("--record '" + folder.string() + "' --run --frames 3 --pace 1 '" +
                               File("\xC5\x91.txt", MoonFile) + "'",
                           "QT_QPA_PLATFORM=offscreen");
  EXPECT_EQ(run.status, 0) << run.err;
  for (const char* frame : {"frame000001.png", "frame000002.png", "frame000003.png"})
    EXPECT_GT(fs::file_size(folder / frame), 0u) << frame;
}

TEST_F(TableTest, BackwardsRunsHaveNegativeMeanAnomalies) {
  const Result run = Start("--table " + File("mond.txt", MoonFile) + " --backwards --frames 5");
  ASSERT_EQ(run.status, 0) << run.err;
  const auto rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 6u);
  // Row 0 is the start, with M = 0, so the signs are checked from row 1. Five frames are a small
  // part of the orbit's 250, so the true anomaly cannot yet have passed -180 and turned positive.
  for (size_t i = 1; i < rows.size(); ++i) {
    EXPECT_LT(rows[i][MeanAnomaly], 0);
    EXPECT_LT(rows[i][TrueAnomaly], 0);
  }
}

TEST_F(TableTest, BadInputEndsWithStatusTwoAndAMessage) {
  // File runs while the table is being built, before the first command starts. Entries that share
  // a name, such as ok.txt, must therefore write the same contents.
  struct Case {
    // Some literals are split after a \x escape because it would swallow the hexadecimal digits
    // that follow, such as the b of berz.
    std::string args, message;
  } cases[] = {
      {"--table " + File("komma.txt", "m\n0,0549\n6.8\n256.3\nj\n"),
       "Zeile 2: \"0,0549\" ist keine g\xC3\xBCltige Zahl. Zahlen schreiben sich mit Punkt: "
       "\"0.0549\"."},
      {"--table " + File("leer.txt", "m\n0.05\n\n256.3\nj\n"), "Zeile 3"},
      {"--table " + File("e.txt", "m\n1.2\n6.8\n256.3\nj\n"), "Exzentrizit"},
      {"--table " + (dir_ / "fehlt.txt").string(), "nicht ge"},
      {"--table " + File("ok.txt", MoonFile) + " --steps 0", "--steps"},
      {"--table " + File("ok.txt", MoonFile) + " --frames x", "--frames"},
      {"--table " + File("ok.txt", MoonFile) + " --fast", "--fast"},
      {"--table", "--table"},
      {"--tabelle x", "--tabelle"},
      {File("ok.txt", MoonFile) + " zweite.txt",
       "\xC3\x9C"
       "berz\xC3\xA4hliges Argument \"zweite.txt\""},
      {"--table " + File("ok.txt", MoonFile) + " --csv-locale fr",
       "CSV-Schreibweise \"fr\" gibt es nicht"},
      {"--moon --csv-locale de", "--csv-locale gilt nicht mit --moon."},
      {"--chart a.png " + File("ok.txt", MoonFile) + " --csv-locale de",
       "--csv-locale gilt nicht mit --chart."},
      {"--csv-locale de " + File("ok.txt", MoonFile),
       "--csv-locale gilt nur mit --table, --moon-table oder --moon-events."},
      {"--moon --disc", "--disc gilt nicht mit --moon."},
#ifdef __linux__
      {"--table /proc/self/mem", "kann nicht gelesen werden"},  // opens, but reading fails
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    const Result run = Start(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// --csv-locale de writes every table as German spreadsheets open it: the
// default table with semicolons for commas and decimal commas for points,
// nothing else changed; en and no option write the default.
TEST_F(TableTest, GermanSpreadsheetsGetSemicolonsAndDecimalCommas) {
  const std::string model = "--table " + File("ok.txt", MoonFile) + " --frames 30";
  const std::string moon = "--moon-table 2026-12-01 2026-12-02T12:00 5h";
  for (const std::string& tool : {model, moon}) {
    SCOPED_TRACE(tool);
    const Result plain = Start(tool), english = Start(tool + " --csv-locale en"),
                 german = Start(tool + " --csv-locale=de");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(german.status, 0) << german.err;
    EXPECT_EQ(english.out, plain.out);
    std::string expected = plain.out;
    // One pass with a choice for each character: 0.5,1 becomes 0,5;1. Replacing points first and
    // commas second would turn the new decimal comma into a semicolon.
    for (char& c : expected) c = c == ',' ? ';' : c == '.' ? ',' : c;
    EXPECT_EQ(german.out, expected);
    // Without a point in the default table, the comparison would say nothing about decimal commas.
    EXPECT_NE(plain.out.find('.'), std::string::npos) << "numbers with decimals to change";
  }
}

// The sample parameter files of either language describe the run of their
// mode's default set, the one a file of just the mode letter gives.
TEST_F(TableTest, SampleFilesOfBothLanguagesGiveTheirModesDefaultRun) {
  const fs::path samples = fs::path(LIBRATION_SOURCE_DIR) / "parameter";
  for (const auto& [mode, german, english, french, spanish] :
       {std::tuple{"m", "mond.txt", "moon.txt", "lune.txt", "luna.txt"},
        std::tuple{"e", "erde.txt", "earth.txt", "terre.txt", "tierra.txt"}}) {
    const Result expected = Start("--table " + File("mode.txt", std::string(mode) + "\n"));
    ASSERT_EQ(expected.status, 0) << expected.err;
    for (const char* sample : {german, english, french, spanish}) {
      const Result run = Start("--table " + (samples / sample).string());
      EXPECT_EQ(run.status, 0) << run.err;
      EXPECT_EQ(run.out, expected.out) << sample;
    }
  }
}

// --lang chooses; without it LANGUAGE, LC_ALL, LC_MESSAGES, LANG, the first
// that is set (English, French, Spanish); German otherwise.
TEST_F(TableTest, MessagesInTheLanguageOfTheRun) {
  const std::string missing = "--table " + (dir_ / "fehlt.txt").string();
  // The cases pit the sources against each other: LC_ALL beats LANG, LANGUAGE beats LC_ALL, --lang
  // beats the environment, and the last of two --lang wins. An unknown language in LANG falls back
  // to German, but one given by --lang is refused, in the language the environment selects. An
  // empty environment means the inherited one.
  const struct {
    std::string environment, args, message;
    int status;
  } cases[] = {
      {"", missing,
       "kann nicht ge\xC3\xB6"
       "ffnet werden",
       2},
      {"LANG=en_GB.UTF-8", missing, "cannot be opened", 2},
      {"LANG=en_GB.UTF-8 LC_ALL=de_DE.UTF-8", missing, "kann nicht ge", 2},
      {"LANG=de_DE.UTF-8 LC_MESSAGES=en_US.UTF-8", missing, "cannot be opened", 2},
      {"LANGUAGE=en LC_ALL=de_DE.UTF-8", missing, "cannot be opened", 2},
      {"LANG=en_GB.UTF-8", "--lang de " + missing, "kann nicht ge", 2},
      {"", "--lang=en " + missing, "cannot be opened", 2},
      {"", "--lang tr", "Die Sprache \"tr\" gibt es nicht (de, en, fr oder es).", 2},
      {"LANG=en_GB.UTF-8", "--lang tr", "There is no language \"tr\" (de, en, fr or es).", 2},
      {"LANG=fr_FR.UTF-8", missing, "ne peut pas \xC3\xAAtre ouvert", 2},
      {"LANGUAGE=es LANG=fr_FR.UTF-8", missing, "No se puede abrir", 2},
      {"LANG=tr_TR.UTF-8", missing, "kann nicht ge", 2},
      {"LANG=en_GB.UTF-8", "--lang=es --lang fr " + missing, "ne peut pas", 2},
      {"LANG=en_GB.UTF-8", "--help", "Usage:", 0},
      {"LANG=en_GB.UTF-8", "--table " + File("komma.txt", "m\n0.0549\n6,8\n256.3\ny\n"),
       "line 3: \"6,8\" is not a valid number. Numbers are written with a point: \"6.8\".", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.environment + " " + c.args);
    const Result run = Start(c.args, c.environment);
    EXPECT_EQ(run.status, c.status);
    EXPECT_NE((c.status == 0 ? run.out : run.err).find(c.message), std::string::npos)
        << run.out << run.err;
  }
}

TEST_F(TableTest, BadTextIsQuotedShortAndHarmless) {
  const std::string ellipsis = "\xE2\x80\xA6";
  struct Case {
    const char* name;
    // The ten million digits must shrink to 40 and an ellipsis. The NUL case gives its length, 20,
    // because a std::string built from the bare literal would end at the NUL after 0.05.
    std::string contents, message;
  } const cases[] = {
      {"a ten megabyte line", "m\n" + std::string(10'000'000, '7') + "x\n6.8\n256.3\nj\n",
       "Zeile 2: \"" + std::string(40, '7') + ellipsis + "\" ist keine"},
      {"terminal escapes", "m\n0.05\n\x1B]0;Titel\x07\x1B[2J6.8\n256.3\nj\n",
       "Zeile 3: \"\\x1B]0;Titel\\x07\\x1B[2J6.8\" ist keine"},
      {"bytes that are no UTF-8",
       "m\n0.05\n6.8\n\xFF\xFE"
       "256\nj\n",
       "Zeile 4: \"\\xFF\\xFE"
       "256\" ist keine"},
      {"a NUL byte", std::string("m\n0.05\0\n6.8\n256.3\nj\n", 20), "keine Textdatei"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Result run = Start("--table " + File("p.txt", c.contents));
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty());
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err.substr(0, 300);
    EXPECT_LT(run.err.size(), 300u);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    // A raw escape byte would let a parameter file retitle or clear the terminal that shows the
    // message.
    EXPECT_EQ(run.err.find('\x1B'), std::string::npos);
  }
#ifdef __linux__
  // The first never ends and holds no line break, the second is empty; the program has to refuse
  // them instead of reading on.
  for (const char* device : {"/dev/zero", "/dev/null"}) {  // no files of lines
    SCOPED_TRACE(device);
    const Result run = Start(std::string("--table ") + device);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find("kann nicht ge\xC3\xB6"
                           "ffnet werden: keine Textdatei"),
              std::string::npos)
        << run.err;
  }
#endif
}

// The help names every option the command line takes, in both languages.
TEST_F(TableTest, HelpAndVersion) {
  const Result help = Start("--help");
  EXPECT_EQ(help.status, 0);
  const Result english = Start("--lang en --help");
  EXPECT_EQ(english.status, 0);
  EXPECT_NE(english.out, help.out);
  // The space after --moon matters: without it, --moon-table would satisfy the search.
  for (const char* option : {"--window", "--png", "--record", "--moon-map", "--lang", "--run",
                             "--pace", "--steps", "--frames", "--table", "--backwards", "--chart",
                             "--moon ", "--moon-table", "--moon-chart", "--help", "--version"}) {
    EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_NE(english.out.find(option), std::string::npos) << option;
  }
  const Result shortHelp = Start("-h");
  EXPECT_EQ(shortHelp.status, 0);
  EXPECT_EQ(shortHelp.out, help.out);
  const Result version = Start("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("libration ", 0), 0u);
  const Result englishVersion = Start("--lang en --version");
  EXPECT_NE(englishVersion.out, version.out);
  for (const Result* v : {&version, &englishVersion})
    EXPECT_NE(v->out.find("(GPL-3.0-or-later)"), std::string::npos) << v->out;
}

#ifdef __linux__
TEST_F(TableTest, OutputToAFullDeviceIsAFailure) {
  for (const std::string& tool :
       {std::string("--help"), std::string("--version"), "--table " + File("ok.txt", MoonFile),
        std::string("--moon-table 2026-01-01 2026-02-01 1h"),
        std::string("--moon-events 2026-01-01 2026-01-08 --place 52.52,13.40")}) {
    SCOPED_TRACE(tool);
    // The redirection travels inside the arguments, which the shell reads. Writes to /dev/full
    // fail for lack of space, and short text such as the version may fail only when a buffer is
    // flushed, so the program has to notice that too.
    const Result run = Start(tool + " >/dev/full");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("Die Ausgabe kann nicht geschrieben werden: Kein Platz mehr"),
              std::string::npos)
        << run.err;
  }
}
#endif

// Runs the executable with its standard output on a pipe no one reads any
// more (SIGPIPE as given) or closed; standard error collected.
struct Ended {
  bool bySignal = false;
  int status = -1;
  std::string err;
};
enum class Output { ReaderGone, ReaderGoneSignalIgnored, Closed };
Ended RunWithOutput(const std::string& args, Output output, const fs::path& errFile) {
  int out[2];
  EXPECT_EQ(::pipe(out), 0);
  ::close(out[0]);  // the reader is gone before the first write
  // popen keeps a reader on the pipe, so the child is set up by hand. Between fork and exec it
  // deals with nothing but its descriptors, the signal and the command string.
  const pid_t child = ::fork();
  if (child == 0) {
    if (output == Output::Closed)
      ::close(1);
    else
      ::dup2(out[1], 1);
    ::close(out[1]);
    // An ignored signal stays ignored through exec, in the shell and in the program it starts.
    // SIG_DFL is set explicitly because the tests may themselves have been started with SIGPIPE
    // ignored.
    std::signal(SIGPIPE, output == Output::ReaderGoneSignalIgnored ? SIG_IGN : SIG_DFL);
    ::execl("/bin/sh", "sh", "-c",
            (std::string(LIBRATION_EXE) + " " + args + " 2>" + errFile.string()).c_str(), nullptr);
    ::_exit(127);
  }
  ::close(out[1]);
  int status = 0;
  ::waitpid(child, &status, 0);
  // Both forms can occur: a shell that replaces itself with the program dies of the signal, one
  // that waits for it exits with 128 + 13 = 141. The 127 of a failed exec stays below and does not
  // count as a signal.
  Ended ended;
  // The shell reports a child killed by a signal as 128 + its number.
  ended.bySignal = WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) > 128);
  ended.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream in(errFile);
  ended.err.assign(std::istreambuf_iterator<char>(in), {});
  return ended;
}

// A reader that went away ends a tool quietly and unsuccessfully, by the
// signal or, where it is ignored, with status 1; a closed output is said in words.
TEST_F(TableTest, OutputWhoseReaderWentAwayOrThatIsClosed) {
  for (const std::string& tool :
       {std::string("--help"), std::string("--version"), "--table " + File("ok.txt", MoonFile),
        std::string("--moon-table 2026-01-01 2026-02-01 1h"),
        std::string("--moon-events 2026-01-01 2026-01-08 --place 52.52,13.40")}) {
    SCOPED_TRACE(tool);
    Ended run = RunWithOutput(tool, Output::ReaderGone, dir_ / "err.txt");
    EXPECT_TRUE(run.bySignal) << run.status;
    EXPECT_EQ(run.err, "");
    // With the signal ignored the write returns an error instead, and the program has to end by
    // itself, still without a word.
    run = RunWithOutput(tool, Output::ReaderGoneSignalIgnored, dir_ / "err.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "");
    run = RunWithOutput(tool, Output::Closed, dir_ / "err.txt");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err,
              "libration: Die Ausgabe kann nicht geschrieben werden: die Standardausgabe ist "
              "geschlossen.\n");
    run = RunWithOutput("--lang en " + tool, Output::Closed, dir_ / "err.txt");
    EXPECT_EQ(run.err, "libration: The output cannot be written: standard output is closed.\n");
  }
}

// Without a display the program says so in one German line; Qt's own lines
// and its abort stay out of it.
TEST_F(TableTest, WithoutADisplayOneGermanLineAndStatusOne) {
  // env -u takes the variables out even if the tests run in a graphical session; the second prefix
  // names a platform that Qt does not have.
  const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM";
  for (const std::string& env : {noDisplay, noDisplay + " QT_QPA_PLATFORM=keines"}) {
    SCOPED_TRACE(env);
    // A parameter file without --table asks for the window, which is what needs a display.
    const Result run = Start(File("ok.txt", MoonFile), env);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(run.out.empty());
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("Keine grafische Anzeige"), std::string::npos) << run.err;
  }
}

}  // namespace
