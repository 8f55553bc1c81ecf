// SPDX-License-Identifier: GPL-3.0-or-later
// Rise, transit and set against a brute-force scan of the altitude and
// the hour angle at 10 s steps, and the high-latitude days without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "ephem/Horizon.h"
#include "ephem/RiseSet.h"
#include "ephem/Topocentric.h"

namespace {

using ephem::MoonEventKind;
using ephem::Place;

constexpr std::int64_t ScanSeconds = 10;

struct Found {
  std::int64_t second;
  MoonEventKind kind;
};

// Every change of sign seen at 10 s steps, at the later step.
std::vector<Found> Scan(ephem::Instant from, double days, const Place& place) {
  std::vector<Found> found;
  double lastAbove = 0, lastHour = 0;
  for (std::int64_t s = 0; s <= static_cast<std::int64_t>(days * 86400); s += ScanSeconds) {
    const ephem::Instant t = ephem::AddDays(from, static_cast<double>(s) / 86400);
    const ephem::MoonState moon = ephem::ComputeMoon(t, place);
    const ephem::SkyPosition sky = ephem::InSky(moon, place);
    const double above = sky.Altitude + ephem::RiseRefraction + moon.ApparentDiameter / 2;
    if (s > 0) {
      if ((lastAbove >= 0) != (above >= 0))
        found.push_back({s, above >= 0 ? MoonEventKind::Rise : MoonEventKind::Set});
      if (lastHour < 0 && sky.HourAngle >= 0 && sky.HourAngle - lastHour < 90)
        found.push_back({s, MoonEventKind::Transit});
    }
    lastAbove = above;
    lastHour = sky.HourAngle;
  }
  return found;
}

TEST(MoonEvents, AgreeWithABruteForceScan) {
  struct Case {
    Place place;
    const char* from;
  };
  const Case cases[] = {
      {{52.52, 13.40, 34}, "2026-12-21"},
      {{0, -78.5, 2850}, "2027-03-10"},
      {{-33.87, 151.21, 0}, "2026-06-01"},
      {{69.65, 18.96, 0}, "2026-12-26"},  // Tromsø: short arcs, near-grazing days
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.place.Latitude) + " " + c.from);
    const ephem::Instant from = *ephem::ParseInstant(c.from);
    const auto events = ephem::MoonEvents(from, ephem::AddDays(from, 2), c.place);
    const auto scan = Scan(from, 2, c.place);
    ASSERT_EQ(events.size(), scan.size());
    for (std::size_t n = 0; n < events.size(); ++n) {
      EXPECT_EQ(events[n].Kind, scan[n].kind) << n;
      const double second = ephem::DaysBetween(from, events[n].At) * 86400;
      EXPECT_GT(second, static_cast<double>(scan[n].second - ScanSeconds) - 0.5) << n;
      EXPECT_LT(second, static_cast<double>(scan[n].second) + 0.5) << n;
      if (events[n].Kind != MoonEventKind::Transit) {
        EXPECT_NEAR(events[n].Altitude, -0.83, 0.03) << n;  // -(34' + semi-diameter)
      }
    }
    // Two days hold two transits wherever the place is.
    EXPECT_GE(std::count_if(events.begin(), events.end(),
                            [](const auto& e) { return e.Kind == MoonEventKind::Transit; }),
              2);
  }
}

// Far north the Moon can rise and set again within minutes, between two
// samples of the search: a place where it culminates 0.001 degrees above
// the altitude of rise and set, the search's grid laid with the Moon's
// highest point halfway between two of its samples.
TEST(MoonEvents, AGrazeBetweenTwoSamplesIsFound) {
  Place place{74.8, 15.6, 0};
  const ephem::Instant day = *ephem::ParseInstant("2027-01-01");
  ephem::Instant transit, peak;
  for (const auto& e : ephem::MoonEvents(day, ephem::AddDays(day, 1), place))
    if (e.Kind == MoonEventKind::Transit) transit = e.At;
  for (int pass = 0; pass < 3; ++pass) {
    double highest = -90;
    for (int s = -3600; s <= 3600; ++s) {
      const ephem::Instant t = ephem::AddDays(transit, s / 86400.0);
      if (const double above = ephem::AboveRiseAltitude(t, place); above > highest) {
        highest = above;
        peak = t;
      }
    }
    place.Latitude += highest - 0.001;  // the culmination lies south: north lowers it
  }
  const ephem::Instant from = ephem::AddDays(peak, -(6 * 600 + 300) / 86400.0);
  const auto events = ephem::MoonEvents(from, ephem::AddDays(from, 0.1), place);
  const auto scan = Scan(from, 0.1, place);
  ASSERT_EQ(events.size(), 3u);
  ASSERT_EQ(scan.size(), 3u);
  for (std::size_t n = 0; n < 3; ++n) {
    EXPECT_EQ(events[n].Kind, scan[n].kind) << n;
    const double second = ephem::DaysBetween(from, events[n].At) * 86400;
    EXPECT_GT(second, static_cast<double>(scan[n].second - ScanSeconds) - 0.5) << n;
    EXPECT_LT(second, static_cast<double>(scan[n].second) + 0.5) << n;
  }
  // Up for about five minutes (the transit comes later), and no sample of the grid saw it.
  ASSERT_EQ(events[0].Kind, MoonEventKind::Rise);
  ASSERT_EQ(events[1].Kind, MoonEventKind::Set);
  EXPECT_GT(ephem::DaysBetween(from, events[0].At) * 86400, 6 * 600);
  EXPECT_LT(ephem::DaysBetween(from, events[1].At) * 86400, 7 * 600);
  EXPECT_GT(ephem::DaysBetween(events[0].At, events[1].At) * 1440, 3);
}

// At 73.48 N on 2026-01-20 the Moon is up from 12:26:40 to 12:32:02 UTC
// only: a span that holds the graze lists it wherever its ends lie on the
// search's grid, also when the graze fills the span's first or last ten
// minutes; a span that ends inside it lists the half it holds.
TEST(MoonEvents, AGrazeNearTheSpansEndsIsFound) {
  const Place place{73.4812841, 18.96, 0};
  struct Case {
    const char *from, *to;
    std::vector<std::string> events;  // "12:26:40 rise", ...
  };
  const Case cases[] = {
      {"2026-01-20T12:25", "2026-01-20T13:00", {"12:26:40 rise", "12:32:02 set"}},
      {"2026-01-20T12:00",
       "2026-01-20T13:00",
       {"12:16:38 transit", "12:26:40 rise", "12:32:02 set"}},
      {"2026-01-20T12:20", "2026-01-20T12:35", {"12:26:40 rise", "12:32:02 set"}},
      {"2026-01-20T12:26:39", "2026-01-20T12:32:02", {"12:26:40 rise", "12:32:02 set"}},
      {"2026-01-20T12:26:40", "2026-01-20T12:32:01", {}},  // the span begins at the rise
      {"2026-01-20T12:30", "2026-01-20T12:40", {"12:32:02 set"}},
      {"2026-01-20T12:25", "2026-01-20T12:30", {"12:26:40 rise"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.to);
    std::vector<std::string> listed;
    for (const auto& e :
         ephem::MoonEvents(*ephem::ParseInstant(c.from), *ephem::ParseInstant(c.to), place))
      listed.push_back(ephem::FormatInstant(e.At).substr(11, 8) + " " + ephem::EventName(e.Kind));
    EXPECT_EQ(listed, c.events);
  }
}

// A span cut at any of its events' own instants lists each event once: in
// the piece that ends with it, not in the one that starts there.
TEST(MoonEvents, PiecesCutAtAnEventListItOnce) {
  const Place place{52.52, 13.40, 34};
  const ephem::Instant from = *ephem::ParseInstant("2026-12-21T00:00:00.5");
  const ephem::Instant to = ephem::AddDays(from, 3);
  const auto whole = ephem::MoonEvents(from, to, place);
  ASSERT_GE(whole.size(), 8u);
  for (const ephem::MoonEvent& cut : whole) {
    SCOPED_TRACE(ephem::FormatInstant(cut.At));
    auto pieces = ephem::MoonEvents(from, cut.At, place);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.back().At, cut.At);
    for (const ephem::MoonEvent& e : ephem::MoonEvents(cut.At, to, place)) pieces.push_back(e);
    ASSERT_EQ(pieces.size(), whole.size());
    for (std::size_t n = 0; n < whole.size(); ++n) EXPECT_EQ(pieces[n].At, whole[n].At) << n;
  }
}

// At 78.2 N the Moon of late December 2026 stays up all day, that of
// early January 2027 stays down: transits only, no error.
TEST(MoonEvents, HighLatitudeDaysWithoutRiseOrSet) {
  const Place longyearbyen{78.2, 15.6, 0};
  for (const auto& [day, up] : {std::pair{"2026-12-22", true}, std::pair{"2027-01-05", false}}) {
    const ephem::Instant from = *ephem::ParseInstant(day);
    const auto events = ephem::MoonEvents(from, ephem::AddDays(from, 1), longyearbyen);
    ASSERT_EQ(events.size(), 1u) << day;
    EXPECT_EQ(events[0].Kind, MoonEventKind::Transit);
    EXPECT_EQ(events[0].Altitude > 0, up) << day;
    EXPECT_EQ(ephem::AboveRiseAltitude(from, longyearbyen) > 0, up) << day;
  }
}

}  // namespace
