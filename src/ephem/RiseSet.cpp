// SPDX-License-Identifier: GPL-3.0-or-later
// The events are searched on a grid of ten minutes: a change of sign
// between two samples is narrowed to the second by halving. A Moon that
// only grazes the horizon can rise and set again between samples; where
// three samples on one side of it bend towards it, the extreme between
// them is found by golden sections, and when it lies across, the two
// crossings on either side of it are narrowed as well.
#include "ephem/RiseSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "ephem/Horizon.h"
#include "ephem/Topocentric.h"

namespace ephem {

namespace {

constexpr std::int64_t GridSeconds = 600;
constexpr double SecondsPerDay = 86400;

struct Sample {
  double Above = 0;      // AboveRiseAltitude
  double HourAngle = 0;  // [degrees]
};

Sample SampleAt(Instant t, const Place& place) {
  const MoonState moon = ComputeMoon(t, place);
  const SkyPosition sky = InSky(moon, place);
  return {sky.Altitude + RiseRefraction + moon.ApparentDiameter / 2, sky.HourAngle};
}

class Search {
 public:
  Search(Instant from, const Place& place) : from_(from), place_(place) {}

  Instant At(std::int64_t second) const { return AddDays(from_, second / SecondsPerDay); }

  Sample Take(std::int64_t second) const { return SampleAt(At(second), place_); }

  // The first second in (low, high] where `holds` is true, given it is false
  // at low and true at high.
  template <typename Holds>
  std::int64_t Narrow(std::int64_t low, std::int64_t high, Holds holds) const {
    while (high - low > 1) {
      const std::int64_t middle = low + (high - low) / 2;
      (holds(Take(middle)) ? high : low) = middle;
    }
    return high;
  }

  // The second of the extreme of Above in [low, high]: its largest with
  // `largest`, else its smallest.
  std::int64_t Extreme(std::int64_t low, std::int64_t high, bool largest) const {
    constexpr double Golden = 0.6180339887498949;
    const auto better = [&](std::int64_t a, std::int64_t b) {
      const double fa = Take(a).Above, fb = Take(b).Above;
      return largest ? fa > fb : fa < fb;
    };
    while (high - low > 2) {
      const auto a = high - static_cast<std::int64_t>(Golden * static_cast<double>(high - low));
      const auto b = low + static_cast<std::int64_t>(Golden * static_cast<double>(high - low));
      if (a >= b) break;
      if (better(a, b))
        high = b;
      else
        low = a;
    }
    return (low + high) / 2;
  }

  MoonEvent Event(std::int64_t second, MoonEventKind kind) const {
    const Instant at = At(second);
    const SkyPosition sky = InSky(ComputeMoon(at, place_), place_);
    return {at, kind, sky.Altitude, sky.Azimuth};
  }

 private:
  Instant from_;
  Place place_;
};

bool Up(const Sample& s) {
  return s.Above >= 0;
}

}  // namespace

double AboveRiseAltitude(Instant t, const Place& place) {
  return SampleAt(t, place).Above;
}

std::vector<MoonEvent> MoonEvents(Instant from, Instant to, const Place& place) {
  std::vector<MoonEvent> events;
  if (to < from) return events;
  const Search search(from, place);
  const auto span = static_cast<std::int64_t>(std::llround(DaysBetween(from, to) * SecondsPerDay));
  std::vector<std::int64_t> grid;
  for (std::int64_t s = 0; s < span; s += GridSeconds) grid.push_back(s);
  grid.push_back(span);
  std::vector<Sample> samples;
  samples.reserve(grid.size());
  for (const std::int64_t s : grid) samples.push_back(search.Take(s));

  const auto crossing = [&](std::int64_t low, std::int64_t high, bool rising) {
    const std::int64_t at =
        search.Narrow(low, high, [rising](const Sample& s) { return Up(s) == rising; });
    events.push_back(search.Event(at, rising ? MoonEventKind::Rise : MoonEventKind::Set));
  };
  for (std::size_t n = 1; n < grid.size(); ++n) {
    const Sample &a = samples[n - 1], &b = samples[n];
    if (Up(a) != Up(b)) crossing(grid[n - 1], grid[n], Up(b));
    // The hour angle passes 0 going up; at +-180 it only wraps.
    if (a.HourAngle < 0 && b.HourAngle >= 0 && b.HourAngle - a.HourAngle < 90) {
      const std::int64_t at =
          search.Narrow(grid[n - 1], grid[n], [](const Sample& s) { return s.HourAngle >= 0; });
      events.push_back(search.Event(at, MoonEventKind::Transit));
    }
    // A graze between samples n - 1 and n + 1, all three on one side.
    if (n + 1 < grid.size() && Up(a) == Up(b) && Up(b) == Up(samples[n + 1])) {
      const double before = b.Above - a.Above, after = samples[n + 1].Above - b.Above;
      const bool bends = Up(b) ? (before < 0 && after > 0) : (before > 0 && after < 0);
      if (bends) {
        const std::int64_t extreme = search.Extreme(grid[n - 1], grid[n + 1], !Up(b));
        if (Up(search.Take(extreme)) != Up(b)) {
          crossing(grid[n - 1], extreme, !Up(b));
          crossing(extreme, grid[n + 1], Up(b));
        }
      }
    }
  }
  std::stable_sort(events.begin(), events.end(),
                   [](const MoonEvent& x, const MoonEvent& y) { return x.At < y.At; });
  return events;
}

const char* EventName(MoonEventKind kind) {
  switch (kind) {
    case MoonEventKind::Rise:
      return "rise";
    case MoonEventKind::Transit:
      return "transit";
    case MoonEventKind::Set:
      return "set";
  }
  return "";
}

}  // namespace ephem
