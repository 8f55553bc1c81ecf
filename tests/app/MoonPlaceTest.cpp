// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's tools from a place, run as the real executable without a
// display: the table's extra columns, its unchanged form without a place,
// the events, and every bad place.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/RunExecutable.h"

namespace {

const char* const Header =
    "utc,longitude,latitude,position_angle,optical_longitude,optical_latitude,"
    "physical_longitude,physical_latitude,distance_km,apparent_diameter,illuminated_fraction,"
    "bright_limb_angle";
const char* const PlaceColumns =
    ",topocentric_longitude,topocentric_latitude,topocentric_position_angle,"
    "topocentric_distance_km,topocentric_diameter,altitude,azimuth,parallactic_angle";

// The table without a place, as the program writes it without places at all.
const char* const TableWithoutPlace =
    "2026-12-22T20:00:00Z,-3.04255184672,-6.15455688015,352.183875313,-3.03855240620,"
    "-6.19826281444,-0.00399944052288,0.0437059342910,358968.389425,0.554789487754,"
    "0.975358268269,277.428054000\n";

constexpr double EarthRadiusKm = 6371;

class MoonPlaceTest : public simtest::ExecutableTest {
 protected:
  MoonPlaceTest() : ExecutableTest("libration-moon-place-") {}
  simtest::Result Start(const std::string& args) {
    return simtest::RunExecutable("--lang de " + args, dir_ / "stderr.txt", "env TZ=UTC");
  }
};

std::vector<std::vector<std::string>> Cells(const std::string& csv) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(csv);
  for (std::string line; std::getline(in, line);) {
    rows.emplace_back();
    std::istringstream cells(line);
    for (std::string cell; std::getline(cells, cell, ',');) rows.back().push_back(cell);
  }
  return rows;
}

TEST_F(MoonPlaceTest, TableFromAPlaceAddsItsColumnsAndKeepsTheRest) {
  const auto without = Start("--moon-table 2026-12-22T20:00 2026-12-22T20:00 1h");
  ASSERT_EQ(without.status, 0) << without.err;
  EXPECT_EQ(without.out, std::string(Header) + "\n" + TableWithoutPlace);

  const auto with = Start("--moon-table 2026-12-22T20:00 2026-12-22T20:00 1h --place 52.52,13.40");
  ASSERT_EQ(with.status, 0) << with.err;
  EXPECT_EQ(with.err, "");
  const auto rows = Cells(with.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(with.out.substr(0, with.out.find('\n')), std::string(Header) + PlaceColumns);
  ASSERT_EQ(rows[1].size(), 20u);
  // The geocentric columns as they were, then the place's.
  const std::string geocentric(TableWithoutPlace, std::string(TableWithoutPlace).size() - 1);
  EXPECT_EQ(with.out.substr(with.out.find('\n') + 1, geocentric.size()), geocentric);
  const auto value = [&](std::size_t column) { return std::stod(rows[1][column]); };
  const double geoDistance = value(8), geoDiameter = value(9);
  const double topoDistance = value(15), topoDiameter = value(16);
  const double altitude = value(17), azimuth = value(18), q = value(19);
  // Berlin at 20:00 UTC: 57 degrees high in the south-east, before the transit.
  EXPECT_NEAR(altitude, 57.2, 0.1);
  EXPECT_NEAR(azimuth, 131.5, 0.1);
  EXPECT_LT(q, 0);
  // Nearer by about the Earth's radius times the sine of the altitude, larger by as much.
  EXPECT_NEAR(geoDistance - topoDistance, EarthRadiusKm * std::sin(altitude * M_PI / 180), 30);
  EXPECT_NEAR(topoDiameter * topoDistance, geoDiameter * geoDistance, 1e-6 * geoDistance);
  // The disc centre moved by the diurnal libration, less than 1.1 degrees.
  EXPECT_LT(std::hypot(value(12) - value(1), value(13) - value(2)), 1.1);
  EXPECT_GT(std::hypot(value(12) - value(1), value(13) - value(2)), 0.1);
}

// At the pole the parallactic angle is rounding noise around zero: written
// as 0, and no field of either table is a negative zero.
TEST_F(MoonPlaceTest, NoFieldIsANegativeZeroOrNoise) {
  for (const std::string args : {"--moon-table 2026-12-22 2026-12-23 1h --place 90,0",
                                 "--moon-table 2026-12-22 2026-12-23 1h --place -90,0",
                                 "--moon-events 2026-01-01 2026-01-08 --place 0,0"}) {
    const auto run = Start(args);
    ASSERT_EQ(run.status, 0) << args << ": " << run.err;
    for (const auto& row : Cells(run.out))
      for (const std::string& cell : row) {
        const bool zero = cell.find_first_of("123456789") == std::string::npos;
        EXPECT_FALSE(cell[0] == '-' && zero) << args << ": " << cell;
        EXPECT_EQ(cell.find("e-"), std::string::npos) << args << ": " << cell;
        if (zero || cell.find_first_not_of("-.0123456789") != std::string::npos) continue;
        EXPECT_GE(std::fabs(std::stod(cell)), 1e-9) << args << ": noise " << cell;
      }
  }
}

TEST_F(MoonPlaceTest, EventsOfAWeekInTimeOrder) {
  const auto run = Start("--moon-events 2026-12-22 2026-12-29 --place 52.52,13.40");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const auto rows = Cells(run.out);
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(run.out.substr(0, run.out.find('\n')), "utc,event,altitude,azimuth");
  // A week in Berlin: about seven of each, rise, transit and set taking turns.
  int rises = 0, transits = 0, sets = 0;
  std::string last;
  for (std::size_t n = 1; n < rows.size(); ++n) {
    ASSERT_EQ(rows[n].size(), 4u);
    EXPECT_EQ(rows[n][0].size(), 20u) << rows[n][0];  // 2026-12-22T12:46:01Z
    EXPECT_GT(rows[n][0], last);
    last = rows[n][0];
    const std::string& event = rows[n][1];
    rises += event == "rise", transits += event == "transit", sets += event == "set";
    if (event != "transit") {
      EXPECT_NEAR(std::stod(rows[n][2]), -0.83, 0.03) << last;
    }
  }
  EXPECT_GE(rises, 6);
  EXPECT_GE(transits, 6);
  EXPECT_GE(sets, 6);
  // The evening of the 22nd: risen at 13:46 MEZ, 12:46 UTC, in the north-east.
  EXPECT_EQ(rows[2][0].substr(0, 16), "2026-12-22T12:46");
  EXPECT_EQ(rows[2][1], "rise");
  EXPECT_NEAR(std::stod(rows[2][3]), 43, 1);
}

// A span of any length is one table: cut into pieces anywhere, the pieces'
// rows are its rows. Tromsø, where the Moon grazes the horizon some days.
TEST_F(MoonPlaceTest, EventsOfYearsEqualTheirPieces) {
  const std::string place = " --place 69.65,18.96";
  const auto whole = Start("--moon-events 2025-06-01 2027-01-01" + place);
  ASSERT_EQ(whole.status, 0) << whole.err;
  std::string pieces = "utc,event,altitude,azimuth\n";
  const char* const cuts[] = {"2025-06-01", "2025-11-30T17:03:29", "2026-01-01", "2026-07-15T00:05",
                              "2027-01-01"};
  for (std::size_t n = 1; n < std::size(cuts); ++n) {
    const auto piece = Start(std::string("--moon-events ") + cuts[n - 1] + " " + cuts[n] + place);
    ASSERT_EQ(piece.status, 0) << piece.err;
    pieces += piece.out.substr(piece.out.find('\n') + 1);
  }
  EXPECT_EQ(whole.out, pieces);
  // Nineteen months at 69.65 N, where the Moon stays up or down for days twice a month.
  EXPECT_GT(Cells(whole.out).size(), 1000u);
}

// As German spreadsheets open them: semicolons and decimal commas.
TEST_F(MoonPlaceTest, EventsAndPlaceColumnsInTheGermanCsvStyle) {
  const auto events =
      Start("--moon-events 2026-12-22 2026-12-23 --place 52.52,13.40 --csv-locale de");
  ASSERT_EQ(events.status, 0) << events.err;
  EXPECT_EQ(events.out.substr(0, events.out.find('\n')), "utc;event;altitude;azimuth");
  EXPECT_NE(events.out.find("2026-12-22T12:46:01Z;rise;-0,843;42,917\n"), std::string::npos)
      << events.out;
  const auto table = Start(
      "--moon-table 2026-12-22T20:00 2026-12-22T20:00 1h --place 52.52,13.40 --csv-locale de");
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_NE(table.out.find(";altitude;azimuth;parallactic_angle\n"), std::string::npos);
  EXPECT_NE(table.out.find(";57,21"), std::string::npos) << table.out;
}

TEST_F(MoonPlaceTest, BadPlacesAndSpansEndWithOneGermanLineAndStatus2) {
  struct Case {
    const char* args;
    const char* named;
  };
  const Case cases[] = {
      {"--moon-table 2026-12-22 2026-12-23 1h --place 52.52", "\"52.52\""},
      {"--moon-table 2026-12-22 2026-12-23 1h --place 52.52,13.40,0,1", "\"52.52,13.40,0,1\""},
      {"--moon-events 2026-12-22 2026-12-23 --place 91,0", "\"91,0\""},
      {"--moon-events 2026-12-22 2026-12-23 --place 0,-180.5", "\"0,-180.5\""},
      {"--moon-events 2026-12-22 2026-12-23 --place 0,0,9001", "\"0,0,9001\""},
      {"--moon-events 2026-12-22 2026-12-23 --place 0,0,-501", "\"0,0,-501\""},
      {"--moon-events 2026-12-22 2026-12-23 --place nan,0", "\"nan,0\""},
      {"--moon-events 2026-12-22 2026-12-23 --place Berlin", "\"Berlin\""},
      {"--moon-chart x.png 2026-12-22 2026-12-23 --place 52,13,", "\"52,13,\""},
      {"--moon 2026-12-22 --place 52,", "\"52,\""},
      {"--moon-events 1899-12-31 1900-01-02 --place 52,13", "1899-12-31"},
      {"--moon-events 2026-12-23 2026-12-22 --place 52,13", "liegt vor dem Anfang"},
  };
  for (const Case& c : cases) {
    simtest::ExpectRefused(Start(c.args), c.args, c.named);
  }
  // Where a place cannot be used or is missing, the usage says so.
  for (const char* args : {"--moon-events 2026-12-22 2026-12-23", "--table x.txt --place 52,13"}) {
    const auto run = Start(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("--place"), std::string::npos) << args << ": " << run.err;
  }
}

}  // namespace
