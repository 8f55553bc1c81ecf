// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's table and the checks of its instants, run as the real
// executable without a display.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunExecutable.h"
#include "tools/MoonTable.h"

namespace {

namespace fs = std::filesystem;

// The first line each table must have. After utc come eleven numbers, and Row::values leaves utc
// out, so index 0 is longitude, 2 is position_angle and 10 is bright_limb_angle. Rows compares the
// whole line, so a column renamed or moved here also shifts what the indices and the expected
// values below mean.
const char* const Header =
    "utc,longitude,latitude,position_angle,optical_longitude,optical_latitude,"
    "physical_longitude,physical_latitude,distance_km,apparent_diameter,illuminated_fraction,"
    "bright_limb_angle";

class MoonTableTest : public simtest::ExecutableTest {
 protected:
  MoonTableTest() : ExecutableTest("libration-moon-table-") {}
  // Fixes the language to German for the messages quoted below. Tests that need English or a time
  // zone go round it and call Run or RunExecutable themselves.
  simtest::Result Start(const std::string& args) { return Run("--lang de " + args); }
};

// One line of the table. cells and values are filled together, so the same index gives a number's
// text and its value.
struct Row {
  std::string utc;
  std::vector<std::string> cells;  // the numbers as written
  std::vector<double> values;
};

// Splits at each comma and knows no quoting. A wrong header fails the test but reading goes on,
// and empty output gives an empty vector, so callers assert the size before they index. std::stod
// throws on a cell that starts with no number, yet it accepts "nan" and "inf", which is why
// finiteness is checked separately.
std::vector<Row> Rows(const std::string& csv) {
  std::istringstream in(csv);
  std::string line;
  std::getline(in, line);
  EXPECT_EQ(line, Header);
  std::vector<Row> rows;
  while (std::getline(in, line)) {
    Row row;
    std::istringstream cells(line);
    std::getline(cells, row.utc, ',');
    for (std::string cell; std::getline(cells, cell, ',');) {
      row.cells.push_back(cell);
      row.values.push_back(std::stod(cell));
    }
    rows.push_back(row);
  }
  return rows;
}

// Counts digits from the first that is not zero; sign and point are skipped, zeros after that
// digit count. "-0.0250" gives 3. A zero gives 0, and the digits of an exponent would be counted
// too.
int SignificantDigits(const std::string& number) {
  int digits = 0;
  bool leading = true;
  for (const char c : number) {
    if (c < '0' || c > '9') continue;
    // Cleared before the count below, so that the first nonzero digit is itself counted.
    if (c != '0') leading = false;
    if (!leading) ++digits;
  }
  return digits;
}

// Meeus, Astronomical Algorithms, Examples 47.a, 48.a, 53.a: 1992-04-12 0h TT.
TEST_F(MoonTableTest, FirstRowIsMeeusExample) {
  // FROM equal to TO gives exactly one row. TT was then 58.184 s ahead of UTC, so this instant
  // lies within a second of 0h TT.
  const auto run = Start("--moon-table 1992-04-11T23:59:01 1992-04-11T23:59:01 1h");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto rows = Rows(run.out);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].utc, "1992-04-11T23:59:01Z");
  const double expected[] = {-1.23, 4.20,     15.08,  -1.206, 4.194,  -0.025,
                             0.006, 368409.7, 0.5406, 0.6786, 285.044};
  // Runs parallel to expected, in the column order of Header and in each column's own unit: 15 is
  // kilometres, 0.0005 a fraction.
  const double tolerance[] = {0.01, 0.01, 0.02, 0.01, 0.01, 0.01, 0.01, 15, 0.0001, 0.0005, 0.02};
  // Fatal, since the loop indexes values and cells by the length of expected.
  ASSERT_EQ(rows[0].values.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_NEAR(rows[0].values[i], expected[i], tolerance[i]) << "column " << i + 1;
    // Looks at the text, because the parsed double no longer tells how many digits were written.
    EXPECT_GE(SignificantDigits(rows[0].cells[i]), 9) << rows[0].cells[i];
  }
}

TEST_F(MoonTableTest, RowsRunFromFromToToInclusive) {
  struct Case {
    const char* args;
    std::size_t rows;
    const char *first, *last;
  };
  // The last row is the last step not after TO: 13 steps of 27.3 d are 354.9 d, which is 21
  // December 21:36, and a 14th would pass the end. Starting at 23:00, two steps of 1h land on
  // 01:00:00 although a leap second lies between; only the rows that start inside the leap second
  // count it.
  const Case cases[] = {
      {"2026-12-22 2026-12-23 1h", 25, "2026-12-22T00:00:00Z", "2026-12-23T00:00:00Z"},
      {"2026-12-22T18:00 2026-12-22T19:00:30Z 30min", 3, "2026-12-22T18:00:00Z",
       "2026-12-22T19:00:00Z"},
      {"2026-12-22 2026-12-23 0.1d", 11, "2026-12-22T00:00:00Z", "2026-12-23T00:00:00Z"},
      {"2026-01-01 2026-12-31 27.3d", 14, "2026-01-01T00:00:00Z", "2026-12-21T21:36:00Z"},
      {"2016-12-31T23:00 2017-01-01T01:00 1h", 3, "2016-12-31T23:00:00Z", "2017-01-01T01:00:00Z"},
      // The leap second is a row of its own, and a second long: the steps from it
      // count it.
      {"2016-12-31T23:59:60Z 2017-01-01T00:02 1min", 3, "2016-12-31T23:59:60Z",
       "2017-01-01T00:01:59Z"},
      // Fractions of FROM and STEP are written, in every row alike.
      {"2026-12-22T00:00:00.5 2026-12-22T00:00:03 0.01min", 5, "2026-12-22T00:00:00.5Z",
       "2026-12-22T00:00:02.9Z"},
      {"2026-12-22 2026-12-22T00:01 0.0001d", 7, "2026-12-22T00:00:00.00Z",
       "2026-12-22T00:00:51.84Z"},
      {"2026-12-22T19:00+01:00 2026-12-22T21:00+01:00 1h", 3, "2026-12-22T18:00:00Z",
       "2026-12-22T20:00:00Z"},
      {"2026-12-22 2026-12-22T00:00:02 1s", 3, "2026-12-22T00:00:00Z", "2026-12-22T00:00:02Z"},
      // A step under a millisecond: labels to the microsecond.
      {"2026-12-22T00:00 2026-12-22T00:00:00.002 0.00000001d", 3, "2026-12-22T00:00:00.000000Z",
       "2026-12-22T00:00:00.001728Z"},
      // Rows that start inside a leap second step through it.
      {"2016-12-31T23:59:60Z 2016-12-31T23:59:60.9Z 0.001min", 16, "2016-12-31T23:59:60.00Z",
       "2016-12-31T23:59:60.90Z"},
      {"2016-12-31T23:59:60.5Z 2017-01-01T00:00:00.5Z 0.5s", 3, "2016-12-31T23:59:60.5Z",
       "2017-01-01T00:00:00.5Z"},
  };
  for (const Case& c : cases) {
    const auto run = Start(std::string("--moon-table ") + c.args);
    ASSERT_EQ(run.status, 0) << c.args << ": " << run.err;
    const auto rows = Rows(run.out);
    // Must stop the test on a mismatch, as front and back are undefined on an empty vector.
    ASSERT_EQ(rows.size(), c.rows) << c.args;
    EXPECT_EQ(rows.front().utc, c.first) << c.args;
    EXPECT_EQ(rows.back().utc, c.last) << c.args;
    // insert reports false for a label already there. This catches labels written too coarsely for
    // the step: at whole seconds, the rows at 0.000864 s and 0.001728 s would read the same.
    std::set<std::string> labels;
    for (const Row& row : rows) {
      EXPECT_TRUE(labels.insert(row.utc).second) << c.args << ": twice " << row.utc;
      ASSERT_EQ(row.values.size(), 11u);
      for (const double v : row.values) ASSERT_TRUE(std::isfinite(v)) << row.utc;
      // Longitude lies in (-180, 180], while the two angles below lie in [0, 360), so 360 itself
      // must be written as 0.
      EXPECT_GT(row.values[0], -180);  // longitude
      EXPECT_LE(row.values[0], 180);
      for (const int angle : {2, 10}) {  // position angle, bright limb
        EXPECT_GE(row.values[angle], 0);
        EXPECT_LT(row.values[angle], 360);
      }
    }
  }
}

TEST_F(MoonTableTest, BadInputEndsWithOneGermanLineAndStatus2) {
  struct Case {
    const char* args;
    const char* named;  // the offending text, as the message quotes it
  };
  const Case cases[] = {
      {"--moon-table 2026-02-30 2026-03-01 1h", "\"2026-02-30\" ist kein Datum"},
      {"--moon-table 2026-12-22 morgen 1h", "\"morgen\" ist kein Datum"},
      {"--moon-table 2026-12-22 2026-12-23 0h", "Schrittweite \"0h\""},
      {"--moon-table 2026-12-22 2026-12-23 -1h", "Schrittweite \"-1h\""},
      {"--moon-table 2026-12-22 2026-12-23 1", "Schrittweite \"1\""},
      {"--moon-table 2026-12-22 2026-12-23 2w", "Schrittweite \"2w\""},
      {"--moon-table 2026-12-22 2026-12-23 1e-7s", "Schrittweite \"1e-7s\" liegt nicht zwischen"},
      {"--moon-table 2026-12-22 2026-12-23 1e307d", "Schrittweite \"1e307d\" liegt nicht zwischen"},
      {"--moon-table 2026-12-23 2026-12-22 1h", "Ende \"2026-12-22\" liegt vor dem Anfang"},
      {"--moon-table 1900-01-01 2100-12-31 1min", "mehr als 1000000 Zeilen"},
      {"--moon-table 1899-12-31T23:00 1900-01-02 1h", "\"1899-12-31T23:00\" liegt außerhalb"},
      {"--moon-table 2100-12-30 2101-01-01 1h", "\"2101-01-01\" liegt außerhalb"},
      {"--moon 2026-13-01", "\"2026-13-01\" ist kein Datum"},
      {"--moon 2200-01-01", "\"2200-01-01\" liegt außerhalb"},
      {"--moon 2100-12-31T23:59:59.9996", "liegt außerhalb"},
      {"--moon 2026-12-31T23:59:60Z", "\"2026-12-31T23:59:60Z\" nennt die Sekunde 60"},
      {"--moon-chart m.svg 2026-12-22 2016-12-31T22:59:60", "nennt die Sekunde 60"},
      {"--moon-table 2026-12-22T18:00+15:00 2026-12-23 1h", "ist kein Datum"},
  };
  for (const Case& c : cases) {
    simtest::ExpectRefused(Start(c.args), c.args, c.named);
  }
  // English in an English run.
  const auto run = simtest::RunExecutable("--lang en --moon-table 2026-12-23 2026-12-22 1h",
                                          dir_ / "stderr.txt");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("The end \"2026-12-22\" lies before the start"), std::string::npos)
      << run.err;
}

// Local time in the computer's zone, here Berlin: winter time and the
// German form, quoted or not; the hour that comes twice taken first, with a line that says
// so; the hour summer time skips refused, in either language.
TEST_F(MoonTableTest, LocalTimesAreTheComputersZone) {
  const std::string berlin = "TZ=Europe/Berlin";
  // Unquoted, the date and the clock time arrive as two arguments.
  const auto winter = Run("--moon-table 22.12.2026 19:00 '2026-12-22 21:00' 1h", berlin);
  ASSERT_EQ(winter.status, 0) << winter.err;
  EXPECT_EQ(winter.err, "");
  const auto rows = Rows(winter.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows.front().utc, "2026-12-22T18:00:00Z");

  // 02:30 comes at 00:30 UTC in summer time and again at 01:30 UTC. TO is 01:00 UTC, so taking the
  // second would put the start after the end.
  const auto twice =
      Run("--lang de --moon-table '2026-10-25 02:30' 2026-10-25T01:00Z 30min", berlin);
  ASSERT_EQ(twice.status, 0) << twice.err;
  EXPECT_EQ(Rows(twice.out).front().utc, "2026-10-25T00:30:00Z");
  // Compared whole: the note is all that stands on the error stream, and the status stays 0.
  EXPECT_EQ(twice.err,
            "libration: Die Ortszeit \"2026-10-25 02:30\" gibt es zweimal, da die Uhr zum Ende der "
            "Sommerzeit zurückgestellt wird; genommen ist die erste, 2026-10-25T00:30:00Z.\n");

  struct Case {
    const char *args, *message;
  };
  // Clocks go from 02:00 straight to 03:00 on this day, so 02:00 itself is already missing. The
  // leap second of 2016 was 23:59:60 UTC, hence 22:59:60Z is refused.
  const Case gaps[] = {
      {"--lang de --moon '2026-03-29 02:30'",
       "Den Zeitpunkt \"2026-03-29 02:30\" gibt es in der "
       "Ortszeit nicht"},
      {"--lang en --moon-table '29.03.2026 02:00' 2026-03-30 1h",
       "The instant \"29.03.2026 02:00\" does not exist in local time"},
      {"--lang en --moon 2016-12-31T22:59:60Z", "names second 60, but in UTC this minute ends"},
  };
  for (const Case& c : gaps) {
    simtest::ExpectRefused(Run(c.args, berlin), c.args, c.message);
  }
  // A gap that is no summer time is called what it is.
  const struct {
    // Kathmandu skipped the first 15 minutes of 1986 on moving to UTC+5:45, and Apia skipped the
    // whole of 30 December 2011. Neither jump is summer time, so the message may not mention it.
    const char *zone, *args;
  } jumps[] = {{"TZ=Asia/Kathmandu", "--lang en --moon '1986-01-01 00:10'"},
               {"TZ=Pacific/Apia", "--lang en --moon '2011-12-30 12:00'"}};
  for (const auto& j : jumps) {
    const auto run = Run(j.args, j.zone);
    simtest::ExpectRefused(run, j.args, "the clock jumps over it as its zone changes its offset");
    EXPECT_EQ(run.err.find("summer"), std::string::npos) << run.err;
  }
}

// A million rows are allowed, one more is not: counted without writing them.
TEST(MoonTableRows, CountsFromAndToInclusiveUpToAMillion) {
  struct Case {
    const char *from, *to, *step;
    std::int64_t rows;  // 0: refused
  };
  // 0.001min is 0.06 s, so 999999 steps take 59999.94 s, or 16:39:59.94, and make 1000000 rows
  // with the first. At 16:40 one more fits and is refused. With 1e-300min the count is far beyond
  // a 64-bit integer and must still end in UsageError.
  const Case cases[] = {
      {"2026-12-22", "2026-12-22", "1h", 1},
      {"2026-12-22", "2026-12-22T00:59:59", "1h", 1},
      {"2026-12-22", "2026-12-23", "0.1d", 11},
      {"2026-12-22", "2026-12-22T16:39:59.94", "0.001min", 1000000},
      {"2026-12-22", "2026-12-22T16:40", "0.001min", 0},
      {"1900-01-01", "2100-12-31", "1e-300min", 0},
  };
  for (const Case& c : cases) {
    // New for each case, so nothing carries over from the one before.
    sim::OptionsState options;
    options.From = c.from;
    options.To = c.to;
    options.Step = c.step;
    if (c.rows > 0)
      EXPECT_EQ(sim::MoonTableRows(options), c.rows) << c.to << " " << c.step;
    else
      EXPECT_THROW(sim::MoonTableRows(options), sim::UsageError) << c.to << " " << c.step;
  }
}

}  // namespace
