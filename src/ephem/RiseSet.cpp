// SPDX-License-Identifier: GPL-3.0-or-later
// The events are searched on a grid of ten minutes laid from 1970-01-01 0h
// UTC and reaching one step beyond either end of the span, so a graze
// near an end is seen as one in the middle is. A change of sign between
// two samples is narrowed to the second, each guess read off the line
// through the bracket's ends and checked with the second before it. A Moon
// that only grazes the horizon can rise and set again between samples;
// where three samples on one side of it bend towards it, the extreme
// between them is found by golden sections, and when it lies across, the
// two crossings on either side of it are narrowed as well.
#include "ephem/RiseSet.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

#include "ephem/Horizon.h"
#include "ephem/Topocentric.h"

namespace ephem {

namespace {

constexpr std::int64_t GridSeconds = 600;
constexpr double SecondsPerDay = 86400;
const Instant UnixEpoch = FromUnixSeconds(0);

struct Sample {
  double Above = 0;      // AboveRiseAltitude
  double HourAngle = 0;  // [degrees]
};

Sample SampleOf(const MoonState& moon, const Place& place) {
  const SkyPosition sky = InSky(moon, place);
  return {sky.Altitude + RiseRefraction + moon.ApparentDiameter / 2, sky.HourAngle};
}

bool Up(const Sample& s) {
  return s.Above >= 0;
}

// Samples at whole seconds since 1970.
class Search {
 public:
  explicit Search(const Place& place) : place_(place) {
    TerrestrialPosition(place, observer_.Terrestrial);
  }

  // The Moon read between hourly knots: the grid and the narrowing
  // sample it a hundred and fifty times a day.
  Sample Take(std::int64_t second) const {
    const Instant t = FromUnixSeconds(second);
    Observer observer = observer_;
    observer.Ut1Day = t.Day;
    observer.Ut1Fraction = t.Fraction;
    return SampleOf(ComputeMoonPlaceTt(ToTt(t), &observer), place_);
  }

  // The first second in (low, high] where `holds` is true, given it is
  // false at low and true at high; `value` is what is narrowed, `holds`
  // decides.
  template <typename Value, typename Holds>
  std::int64_t Narrow(std::int64_t low, std::int64_t high, double atLow, double atHigh, Value value,
                      Holds holds) const {
    while (high - low > 1) {
      std::int64_t guess = low + (high - low) / 2;
      if (high - low > 2 && atLow != atHigh) {
        const double line =
            static_cast<double>(low) + static_cast<double>(high - low) * atLow / (atLow - atHigh);
        if (std::isfinite(line))
          guess = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::ceil(line)), low + 2,
                                           high - 1);
        const Sample before = Take(guess - 1);
        if (holds(before)) {
          high = guess - 1;
          atHigh = value(before);
          continue;
        }
        low = guess - 1;
        atLow = value(before);
      }
      const Sample at = Take(guess);
      if (holds(at)) {
        high = guess;
        atHigh = value(at);
      } else {
        low = guess;
        atLow = value(at);
      }
    }
    return high;
  }

  // The second of the extreme of Above in [low, high]: its largest with
  // `largest`, else its smallest.
  std::int64_t Extreme(std::int64_t low, std::int64_t high, bool largest) const {
    constexpr double Golden = 0.6180339887498949;
    // The sections share most of their points: each is taken once.
    std::vector<std::pair<std::int64_t, double>> taken;
    const auto above = [&](std::int64_t second) {
      for (const auto& [at, value] : taken)
        if (at == second) return value;
      taken.emplace_back(second, Take(second).Above);
      return taken.back().second;
    };
    const auto better = [&](std::int64_t a, std::int64_t b) {
      const double fa = above(a), fb = above(b);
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
    const Instant at = FromUnixSeconds(second);
    const SkyPosition sky = InSky(ComputeMoon(at, place_), place_);
    return {at, kind, sky.Altitude, sky.Azimuth};
  }

 private:
  Place place_;
  Observer observer_;  // the place in the Earth's frame; the instant set per sample
};

constexpr std::int64_t Micro = 1000000;

// Whole microseconds since 1970: an instant as it was written (to the
// millisecond at most), without the last bit of its fraction of a day, so
// that a span's end and the next span's start are the same number.
std::int64_t UnixMicroseconds(Instant t) {
  return std::llround(DaysBetween(UnixEpoch, t) * SecondsPerDay * Micro);
}

std::int64_t FloorToGrid(std::int64_t micro) {
  constexpr std::int64_t step = GridSeconds * Micro;
  const std::int64_t steps = micro / step - (micro % step < 0 ? 1 : 0);
  return steps * GridSeconds;
}

}  // namespace

double AboveRiseAltitude(Instant t, const Place& place) {
  return SampleOf(ComputeMoon(t, place), place).Above;
}

void ForEachMoonEvent(Instant from, Instant to, const Place& place,
                      const std::function<bool(const MoonEvent&)>& take) {
  if (to < from) return;
  const std::int64_t first = UnixMicroseconds(from), last = UnixMicroseconds(to);
  const Search search(place);
  // Grid points g[0] = start ... g[count - 1]: one step before the span
  // and one after it, beyond the steps that hold its ends.
  const std::int64_t start = FloorToGrid(first) - GridSeconds;
  const std::int64_t count = (FloorToGrid(last) - start) / GridSeconds + 3;
  const auto grid = [&](std::int64_t n) { return start + n * GridSeconds; };

  // Found but not yet handed on, with their seconds, in the order found.
  std::vector<std::pair<std::int64_t, MoonEvent>> found;
  const auto push = [&](std::int64_t second, MoonEventKind kind) {
    if (second * Micro <= first || second * Micro > last) return;
    found.emplace_back(second, search.Event(second, kind));
  };
  // Hands on the events up to and including `upTo`, in time order; false
  // once `take` wants no more.
  const auto handOn = [&](std::int64_t upTo) {
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& x, const auto& y) { return x.first < y.first; });
    auto next = found.begin();
    for (; next != found.end() && next->first <= upTo; ++next)
      if (!take(next->second)) return false;
    found.erase(found.begin(), next);
    return true;
  };

  const auto crossing = [&](std::int64_t low, std::int64_t high, double atLow, double atHigh,
                            bool rising) {
    const std::int64_t at = search.Narrow(
        low, high, atLow, atHigh, [](const Sample& s) { return s.Above; },
        [rising](const Sample& s) { return Up(s) == rising; });
    push(at, rising ? MoonEventKind::Rise : MoonEventKind::Set);
  };
  Sample a, b = search.Take(grid(0)), c = search.Take(grid(1));
  for (std::int64_t n = 1; n < count; ++n) {
    a = b;
    b = c;
    if (n + 1 < count) c = search.Take(grid(n + 1));
    const std::int64_t low = grid(n - 1), high = grid(n);
    if (Up(a) != Up(b)) crossing(low, high, a.Above, b.Above, Up(b));
    // The hour angle passes 0 going up; at +-180 it only wraps.
    if (a.HourAngle < 0 && b.HourAngle >= 0 && b.HourAngle - a.HourAngle < 90) {
      const std::int64_t at = search.Narrow(
          low, high, a.HourAngle, b.HourAngle, [](const Sample& s) { return s.HourAngle; },
          [](const Sample& s) { return s.HourAngle >= 0; });
      push(at, MoonEventKind::Transit);
    }
    // A graze between samples n - 1 and n + 1, all three on one side.
    if (n + 1 < count && Up(a) == Up(b) && Up(b) == Up(c)) {
      const double before = b.Above - a.Above, after = c.Above - b.Above;
      const bool bends = Up(b) ? (before < 0 && after > 0) : (before > 0 && after < 0);
      if (bends) {
        const std::int64_t extreme = search.Extreme(low, grid(n + 1), !Up(b));
        const Sample e = search.Take(extreme);
        if (Up(e) != Up(b)) {
          crossing(low, extreme, a.Above, e.Above, !Up(b));
          crossing(extreme, grid(n + 1), e.Above, c.Above, Up(b));
        }
      }
    }
    // Whatever is found later lies after grid point n.
    if (!handOn(high)) return;
  }
  handOn(grid(count));
}

std::vector<MoonEvent> MoonEvents(Instant from, Instant to, const Place& place) {
  std::vector<MoonEvent> events;
  ForEachMoonEvent(from, to, place, [&](const MoonEvent& e) {
    events.push_back(e);
    return true;
  });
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
