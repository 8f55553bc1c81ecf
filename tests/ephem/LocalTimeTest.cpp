// SPDX-License-Identifier: GPL-3.0-or-later
// Local time in a zone set through TZ, across both edges of summer time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "ephem/LocalTime.h"

namespace {

class LocalTimeTest : public ::testing::Test {
 protected:
  void SetZone(const char* zone) {
    setenv("TZ", zone, 1);
    tzset();
  }
  void TearDown() override {
    unsetenv("TZ");
    tzset();
  }
};

ephem::Instant At(const char* text) {
  return *ephem::ParseInstant(text);
}

TEST_F(LocalTimeTest, ClockZoneAndOffset) {
  struct Case {
    const char* zone;
    const char* utc;
    int hour, minute, day;
    const char* abbreviation;
    const char* offset;
    int second = -1;  // -1: not checked
  };
  const Case cases[] = {
      // A leap second keeps its second 60 in local time.
      {"Europe/Berlin", "2016-12-31T23:59:60Z", 0, 59, 1, "CET", "UTC+1", 60},
      {"Europe/Berlin", "2016-12-31T23:59:60.7Z", 1, 0, 1, "CET", "UTC+1", 0},
      {"Asia/Kolkata", "2016-12-31T23:59:60Z", 5, 29, 1, "IST", "UTC+5:30", 60},
      {"Europe/Berlin", "2026-12-22T19:00", 20, 0, 22, "CET", "UTC+1"},
      {"Europe/Berlin", "2026-07-01T22:30", 0, 30, 2, "CEST", "UTC+2"},
      {"Europe/Berlin", "2026-03-29T00:59:59", 1, 59, 29, "CET", "UTC+1"},
      {"Europe/Berlin", "2026-03-29T01:00", 3, 0, 29, "CEST", "UTC+2"},
      {"Europe/Berlin", "2026-10-25T00:59", 2, 59, 25, "CEST", "UTC+2"},
      {"Europe/Berlin", "2026-10-25T01:00", 2, 0, 25, "CET", "UTC+1"},
      {"Asia/Kolkata", "2026-12-22T19:00", 0, 30, 23, "IST", "UTC+5:30"},
      {"America/St_Johns", "2026-12-22T19:00", 15, 30, 22, "NST", "UTC-3:30"},
      {"UTC", "2026-12-22T19:00", 19, 0, 22, "UTC", "UTC"},
  };
  for (const Case& c : cases) {
    SetZone(c.zone);
    const ephem::LocalClock local = ephem::ToLocal(At(c.utc));
    EXPECT_EQ(local.Hour, c.hour) << c.zone << " " << c.utc;
    EXPECT_EQ(local.Minute, c.minute) << c.zone << " " << c.utc;
    EXPECT_EQ(local.Day, c.day) << c.zone << " " << c.utc;
    if (c.second >= 0) {
      EXPECT_EQ(local.Second, c.second) << c.zone << " " << c.utc;
    }
    EXPECT_EQ(local.Zone, c.abbreviation) << c.zone << " " << c.utc;
    EXPECT_EQ(ephem::OffsetText(local.OffsetSeconds), c.offset) << c.zone << " " << c.utc;
  }
}

// Where the zone keeps UTC all year the read-outs give one time, not two.
TEST_F(LocalTimeTest, AZoneThatKeepsUtcAllYearIsUtc) {
  const struct {
    const char* zone;
    bool utc;
  } cases[] = {{"UTC", true},
               {"Etc/UTC", true},
               {"Nowhere/Unknown", true},
               {"Atlantic/Reykjavik", true},
               {"Europe/London", false},
               {"Europe/Berlin", false},
               {"Asia/Kolkata", false}};
  for (const auto& c : cases)
    for (const char* when : {"2026-01-15T12:00", "2026-07-15T12:00"}) {
      SetZone(c.zone);
      EXPECT_EQ(ephem::LocalIsUtc(At(when)), c.utc) << c.zone << " " << when;
    }
}

TEST_F(LocalTimeTest, LocalDaysOfTwentyThreeAndTwentyFiveHours) {
  SetZone("Europe/Berlin");
  struct Case {
    const char* utc;
    const char* start;
    double hours;
  };
  for (const Case& c : {Case{"2026-12-22T19:00", "2026-12-21T23:00:00Z", 24},
                        Case{"2026-12-22T23:30", "2026-12-22T23:00:00Z", 24},
                        Case{"2026-03-29T12:00", "2026-03-28T23:00:00Z", 23},
                        Case{"2026-10-25T12:00", "2026-10-24T22:00:00Z", 25}}) {
    const ephem::Instant start = ephem::LocalDayStart(At(c.utc));
    EXPECT_EQ(ephem::FormatInstant(start), c.start) << c.utc;
    EXPECT_NEAR(ephem::DaysBetween(start, ephem::NextLocalDayStart(At(c.utc))) * 24, c.hours, 1e-6)
        << c.utc;
  }
}

}  // namespace
