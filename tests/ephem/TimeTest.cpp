// SPDX-License-Identifier: GPL-3.0-or-later
// Instants and steps as text, and the time scales from UTC (or UT) to TT.
#include <erfa.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "ephem/Time.h"

namespace {

using ephem::Instant;

constexpr double Second = 1 / 86400.0;           // [days]
constexpr double TimeTolerance = 1e-3 * Second;  // a millisecond

// The computer's zone for the cases of local time, given back afterwards.
class InBerlin : public testing::Test {
 protected:
  void SetUp() override {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    setenv("TZ", "Europe/Berlin", 1);
    tzset();
  }
  void TearDown() override {
    if (saved_)
      setenv("TZ", saved_->c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

// Each form, offsets, local time on both edges of summer time in Berlin
// (2026: clocks forward at 02:00 CET on 29 March, back at 03:00 CEST on
// 25 October), leap seconds where UTC has them (IERS Bulletin C: the end of
// 2016) and where it has not, and texts that are no instant.
TEST_F(InBerlin, ReadInstantKnowsTheFormsZonesAndLeapSeconds) {
  using P = ephem::InstantProblem;
  struct Case {
    const char* text;
    const char* utc;  // as written; empty with a problem
    P problem = P::None;
    bool repeated = false;
  };
  const Case cases[] = {
      // UTC, as before
      {"2026-12-22", "2026-12-22T00:00:00Z"},
      {"2026-12-22T18:00", "2026-12-22T18:00:00Z"},
      {"2026-12-22T18:00Z", "2026-12-22T18:00:00Z"},
      {"2026-12-22T18:00:30Z", "2026-12-22T18:00:30Z"},
      {"2026-12-22T18:00:30.25", "2026-12-22T18:00:30.25Z"},
      {"1992-04-11T23:59:01", "1992-04-11T23:59:01Z"},
      {"2024-02-29", "2024-02-29T00:00:00Z"},
      // Offsets, after a T or a space
      {"2026-12-22T19:00+01:00", "2026-12-22T18:00:00Z"},
      {"2026-12-22 19:00:30+01:00", "2026-12-22T18:00:30Z"},
      {"2026-12-22T13:00-05:00", "2026-12-22T18:00:00Z"},
      {"2026-12-22T23:30+0530", "2026-12-22T18:00:00Z"},
      {"2026-12-23T03:00+09", "2026-12-22T18:00:00Z"},
      {"2026-12-22 18:00Z", "2026-12-22T18:00:00Z"},
      {"22.12.2026 18:00Z", "2026-12-22T18:00:00Z"},
      // Local time: winter and summer, the German form
      {"2026-12-22 19:00", "2026-12-22T18:00:00Z"},
      {"2026-07-01 20:00", "2026-07-01T18:00:00Z"},
      {"2026-12-22 8:05", "2026-12-22T07:05:00Z"},
      {"22.12.2026 19:00", "2026-12-22T18:00:00Z"},
      {"22.12.2026", "2026-12-21T23:00:00Z"},
      {"1.7.2026 8:05:30.5", "2026-07-01T06:05:30.5Z"},
      {"31.12.2026 23:30", "2026-12-31T22:30:00Z"},
      // Summer time begins: 02:00 to 02:59 never shows
      {"2026-03-29 01:59", "2026-03-29T00:59:00Z"},
      {"2026-03-29 02:00", "", P::LocalTimeGap},
      {"29.03.2026 02:59:59", "", P::LocalTimeGap},
      {"2026-03-29 03:00", "2026-03-29T01:00:00Z"},
      // Summer time ends: 02:00 to 02:59 shows twice, first in summer time
      {"2026-10-25 01:59", "2026-10-24T23:59:00Z"},
      {"2026-10-25 02:00", "2026-10-25T00:00:00Z", P::None, true},
      {"25.10.2026 02:59:59", "2026-10-25T00:59:59Z", P::None, true},
      {"2026-10-25 03:00", "2026-10-25T02:00:00Z"},
      {"2026-10-25T02:30+01:00", "2026-10-25T01:30:00Z"},
      // Leap seconds
      {"2016-12-31T23:59:60Z", "2016-12-31T23:59:60Z"},
      {"2016-12-31T23:59:60.5", "2016-12-31T23:59:60.5Z"},
      {"2017-01-01T00:59:60+01:00", "2016-12-31T23:59:60Z"},
      {"2017-01-01 00:59:60", "2016-12-31T23:59:60Z"},
      {"1972-06-30T23:59:60", "1972-06-30T23:59:60Z"},
      {"2026-12-31T23:59:60Z", "", P::NoLeapSecond},
      {"2016-12-31T22:59:60Z", "", P::NoLeapSecond},
      {"2016-12-31 23:59:60", "", P::NoLeapSecond},
      {"1950-12-31T23:59:60", "", P::NoLeapSecond},
      {"2026-12-22T18:00:60", "", P::NoLeapSecond},
      // No instant
      {"2016-12-31T23:59:61", "", P::NotAnInstant},
      {"2023-02-29", "", P::NotAnInstant},
      {"2026-13-01", "", P::NotAnInstant},
      {"29.02.2023 12:00", "", P::NotAnInstant},
      {"32.12.2026", "", P::NotAnInstant},
      {"2026-12-22T24:00", "", P::NotAnInstant},
      {"2026-12-22T18:60", "", P::NotAnInstant},
      {"2026-12-22T18", "", P::NotAnInstant},
      {"2026-12-22T8:00", "", P::NotAnInstant},
      {"2026-12-22T18:00:3", "", P::NotAnInstant},
      {"2026-12-22T18:00:30.", "", P::NotAnInstant},
      {"2026-12-22T18:00+1:00", "", P::NotAnInstant},
      {"2026-12-22T18:00+15:00", "", P::NotAnInstant},
      {"2026-12-22T18:00+01:0", "", P::NotAnInstant},
      {"2026-12-22  18:00", "", P::NotAnInstant},
      {"2026-12-22 18:00 ", "", P::NotAnInstant},
      {"2026-12-22Z", "", P::NotAnInstant},
      {"22.12.26 18:00", "", P::NotAnInstant},
      {"26-12-22", "", P::NotAnInstant},
      {"2026-1-22", "", P::NotAnInstant},
      {"heute", "", P::NotAnInstant},
      {"", "", P::NotAnInstant},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ephem::InstantReading r = ephem::ReadInstant(c.text);
    EXPECT_EQ(r.Problem, c.problem);
    EXPECT_EQ(r.Repeated, c.repeated);
    ASSERT_EQ(r.At.has_value(), c.problem == P::None);
    if (r.At) {
      EXPECT_EQ(ephem::FormatInstant(*r.At), c.utc);
    }
  }
}

TEST(ParseInstant, GivesTheDayAndFractionOfUtc) {
  const Instant t = *ephem::ParseInstant("2026-12-22T18:00:30.25");
  EXPECT_EQ(t.Day, 2461396.5);
  EXPECT_NEAR(t.Fraction, (18 * 3600 + 30.25) * Second, 1e-12);
  // Within a leap second the day's fraction runs past 1.
  const Instant leap = *ephem::ParseInstant("2016-12-31T23:59:60.5");
  EXPECT_EQ(leap.Day, 2457753.5);
  EXPECT_NEAR(leap.Fraction, 1 + 0.5 * Second, 1e-12);
  EXPECT_FALSE(ephem::ParseInstant("2016-12-31 23:59:60+01:00"));
}

TEST(FormatInstant, WritesTheSecondRoundedAcrossMidnight) {
  EXPECT_EQ(ephem::FormatInstant(*ephem::ParseInstant("2026-12-22T18:00:30Z")),
            "2026-12-22T18:00:30Z");
  EXPECT_EQ(ephem::FormatInstant(Instant{2461396.5, (86400 - 0.4) * Second}, 0),
            "2026-12-23T00:00:00Z");
  EXPECT_EQ(
      ephem::FormatInstant(ephem::AddDays(*ephem::ParseInstant("2026-12-31T23:00"), 1 / 24.0)),
      "2027-01-01T00:00:00Z");
}

// Fractions where the instant has them, at milliseconds or as many decimals
// as asked; the leap second rounded into the next day; the days of the
// 1960s, which ERFA's UTC stretches, kept at 86400 s.
TEST(FormatInstant, WritesFractionsAndLeapSeconds) {
  struct Case {
    Instant at;
    int decimals;  // -1: as the instant needs
    const char* text;
  };
  const double day = 2461396.5, leapDay = 2457753.5;
  const Case cases[] = {
      {{day, 0.5 * Second}, -1, "2026-12-22T00:00:00.5Z"},
      {{day, 0.25 * Second}, -1, "2026-12-22T00:00:00.25Z"},
      {{day, 0.0004 * Second}, -1, "2026-12-22T00:00:00Z"},
      {{day, (86400 - 0.0004) * Second}, -1, "2026-12-23T00:00:00Z"},
      {{day, (86400 - 0.0006) * Second}, -1, "2026-12-22T23:59:59.999Z"},
      {{day, 0.5 * Second}, 3, "2026-12-22T00:00:00.500Z"},
      {{day, 1.24 * Second}, 1, "2026-12-22T00:00:01.2Z"},
      {{leapDay, 1}, -1, "2016-12-31T23:59:60Z"},
      {{leapDay, 1 + 0.75 * Second}, 0, "2017-01-01T00:00:00Z"},
      {{leapDay, 1 + 0.9996 * Second}, -1, "2017-01-01T00:00:00Z"},
      {{leapDay, 1 + 0.25 * Second}, 2, "2016-12-31T23:59:60.25Z"},
      {*ephem::ParseInstant("1960-12-31T03:00"), -1, "1960-12-31T03:00:00Z"},
      {*ephem::ParseInstant("1968-01-31T23:59:59.9"), -1, "1968-01-31T23:59:59.9Z"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.decimals < 0 ? ephem::FormatInstant(c.at) : ephem::FormatInstant(c.at, c.decimals),
              c.text);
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
                        {"1s", 1 / 86400.0},
                        {"0.5s", 0.5 / 86400.0},
                        {"1ss", 0},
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
  // Nothing that would be written as 2101-01-01.
  EXPECT_TRUE(ephem::InCheckedRange(*ephem::ParseInstant("2100-12-31T23:59:59.999")));
  EXPECT_FALSE(ephem::InCheckedRange(*ephem::ParseInstant("2100-12-31T23:59:59.9996")));
}

TEST(AddDays, KeepsALeapSecondAndStepsOnAsTheClockDoes) {
  const Instant leap = *ephem::ParseInstant("2016-12-31T23:59:60");
  EXPECT_EQ(ephem::AddDays(leap, 0), leap);
  EXPECT_EQ(ephem::FormatInstant(ephem::AddDays(leap, 1 / 24.0)), "2017-01-01T01:00:00Z");
  EXPECT_EQ(ephem::FormatInstant(ephem::AddDays(leap, -1 / 24.0)), "2016-12-31T23:00:00Z");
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
  EXPECT_NEAR(TtJd("2016-12-31T23:59:60.5") - TtJd("2016-12-31T23:59:59"), 1.5 * Second,
              TimeTolerance);
}

// Before 1960 the Delta T polynomials of Espenak & Meeus; their constant terms
// are the values at the start of each span.
// After the last leap second TAI - UTC is held: TT - UTC = 32.184 + 37 s,
// in 2050 and 2100 as in 2017.
TEST(ToTt, HoldsTheLastLeapSecondsCountAfterIt) {
  for (const char* at : {"2017-01-01T12:00", "2050-06-01T12:00", "2100-12-31T12:00"}) {
    const ephem::Instant utc = *ephem::ParseInstant(at);
    const ephem::TtDate tt = ephem::ToTt(utc);
    EXPECT_NEAR(((tt.Tt1 - utc.Day) + (tt.Tt2 - utc.Fraction)) * 86400, 69.184, 1e-4) << at;
  }
}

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
