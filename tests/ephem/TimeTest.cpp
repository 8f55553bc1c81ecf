// Instants and steps as text, and the time scales from UTC (or UT) to TT.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>

#include "ephem/Time.h"

namespace {

using ephem::Instant;

constexpr double Second = 1 / 86400.0;           // [days]
constexpr double TimeTolerance = 1e-3 * Second;  // a millisecond

TEST(ParseInstant, ReadsTheIsoFormsAndRejectsTheRest) {
  struct Case {
    const char* text;
    bool valid;
    double day, seconds;  // when valid
  };
  const Case cases[] = {
      {"2026-12-22", true, 2461396.5, 0},
      {"2026-12-22T18:00", true, 2461396.5, 18 * 3600},
      {"2026-12-22T18:00Z", true, 2461396.5, 18 * 3600},
      {"2026-12-22T18:00:30Z", true, 2461396.5, 18 * 3600 + 30},
      {"2026-12-22T18:00:30.25", true, 2461396.5, 18 * 3600 + 30.25},
      {"1992-04-11T23:59:01", true, 2448723.5, 86341},
      {"2024-02-29", true, 2460369.5, 0},
      {"2023-02-29", false, 0, 0},
      {"2026-13-01", false, 0, 0},
      {"2026-12-22T24:00", false, 0, 0},
      {"2026-12-22T18:60", false, 0, 0},
      {"2026-12-22T18:00:60", false, 0, 0},
      {"2026-12-22T18", false, 0, 0},
      {"2026-12-22T18:00:3", false, 0, 0},
      {"2026-12-22T18:00:30.", false, 0, 0},
      {"2026-12-22 18:00", false, 0, 0},
      {"2026-12-22Z", false, 0, 0},
      {"26-12-22", false, 0, 0},
      {"2026-1-22", false, 0, 0},
      {"heute", false, 0, 0},
      {"", false, 0, 0},
  };
  for (const Case& c : cases) {
    const auto t = ephem::ParseInstant(c.text);
    ASSERT_EQ(t.has_value(), c.valid) << c.text;
    if (!c.valid) continue;
    EXPECT_EQ(t->Day, c.day) << c.text;
    EXPECT_NEAR(t->Fraction, c.seconds * Second, 1e-12) << c.text;
  }
}

TEST(FormatInstant, WritesTheSecondRoundedAcrossMidnight) {
  EXPECT_EQ(ephem::FormatInstant(*ephem::ParseInstant("2026-12-22T18:00:30Z")),
            "2026-12-22T18:00:30Z");
  EXPECT_EQ(ephem::FormatInstant(Instant{2461396.5, (86400 - 0.4) * Second}),
            "2026-12-23T00:00:00Z");
  EXPECT_EQ(
      ephem::FormatInstant(ephem::AddDays(*ephem::ParseInstant("2026-12-31T23:00"), 1 / 24.0)),
      "2027-01-01T00:00:00Z");
}

TEST(AddDays, KeepsTheFractionInADayAndGoesBackwards) {
  const Instant t = *ephem::ParseInstant("2026-12-22T18:00");
  const Instant back = ephem::AddDays(t, -0.875);
  EXPECT_EQ(ephem::FormatInstant(back), "2026-12-21T21:00:00Z");
  EXPECT_GE(back.Fraction, 0);
  EXPECT_LT(back.Fraction, 1);
  EXPECT_NEAR(ephem::DaysBetween(back, t), 0.875, 1e-12);
}

TEST(ParseStep, NeedsAPositiveNumberAndAUnit) {
  struct Case {
    const char* text;
    double days;  // 0: rejected
  };
  const Case cases[] = {{"30min", 30 / 1440.0},
                        {"1h", 1 / 24.0},
                        {"0.5d", 0.5},
                        {"27.3d", 27.3},
                        {"1e-3d", 1e-3},
                        {"0h", 0},
                        {"-1h", 0},
                        {"1", 0},
                        {"h", 0},
                        {"1 h", 0},
                        {"1hh", 0},
                        {"1s", 0},
                        {"infd", 0},
                        {"nand", 0},
                        {"1e400d", 0},
                        {"", 0}};
  for (const Case& c : cases) {
    const auto step = ephem::ParseStep(c.text);
    if (c.days == 0) {
      EXPECT_FALSE(step) << c.text;
    } else {
      ASSERT_TRUE(step) << c.text;
      EXPECT_DOUBLE_EQ(*step, c.days) << c.text;
    }
  }
}

TEST(CheckedRange, IsTheWholeDaysFrom1900To2100) {
  EXPECT_TRUE(ephem::InCheckedRange(*ephem::ParseInstant("1900-01-01")));
  EXPECT_TRUE(ephem::InCheckedRange(*ephem::ParseInstant("2100-12-31T23:59:59")));
  EXPECT_FALSE(ephem::InCheckedRange(*ephem::ParseInstant("1899-12-31T23:59:59")));
  EXPECT_FALSE(ephem::InCheckedRange(*ephem::ParseInstant("2101-01-01")));
}

TEST(Now, IsTheSystemClock) {
  const Instant now = ephem::Now();
  EXPECT_GE(now.Fraction, 0);
  EXPECT_LT(now.Fraction, 1);
  EXPECT_GT(now.Day, 2460000.5);  // after 2023
}

double TtJd(const char* utc) {
  const ephem::TtDate tt = ephem::ToTt(*ephem::ParseInstant(utc));
  return tt.Tt1 + tt.Tt2;
}

// TT - UTC = TAI - UTC + 32.184 s: 26 s of leap seconds in April 1992, 37 s
// from 2017 (IERS Bulletin C); the leap second at the end of 2016 lies
// between 23:59:59 and 00:00:00.
TEST(ToTt, AddsTheLeapSecondsAndTheirJumps) {
  EXPECT_NEAR(TtJd("1992-04-11T23:59:01"), 2448724.5 - 0.816 * Second, TimeTolerance);
  EXPECT_NEAR(TtJd("2026-12-22T00:00"), 2461396.5 + 69.184 * Second, TimeTolerance);
  EXPECT_NEAR(TtJd("2017-01-01T00:00") - TtJd("2016-12-31T23:59:59"), 2 * Second, TimeTolerance);
}

// Before 1960 the Delta T polynomials of Espenak & Meeus; their constant terms
// are the values at the start of each span.
TEST(ToTt, UsesDeltaTBefore1960) {
  EXPECT_NEAR(ephem::DeltaT(1900), -2.79, 1e-9);
  EXPECT_NEAR(ephem::DeltaT(1920), 21.20, 1e-9);
  EXPECT_NEAR(ephem::DeltaT(1950), 29.07, 1e-9);
  EXPECT_NEAR(ephem::DeltaT(1919.9999), ephem::DeltaT(1920), 0.05) << "spans meet";
  EXPECT_NEAR(ephem::DeltaT(1940.9999), ephem::DeltaT(1941), 0.05) << "spans meet";
  EXPECT_NEAR(TtJd("1950-01-01T12:00"), 2433283.0 + ephem::DeltaT(1950.0) * Second, 0.02 * Second);
  // The step into ERFA's UTC at 1960 stays under a second.
  EXPECT_NEAR(TtJd("1960-01-01") - TtJd("1959-12-31T23:59:59"), Second, 1 * Second);
}

}  // namespace
