// SPDX-License-Identifier: GPL-3.0-or-later
// The Moon's rise, upper transit and set at a place. Rise and set are when
// the upper limb touches the mathematical horizon under the almanacs'
// standard refraction of 34': the centre's topocentric geometric altitude
// is -(34' + the semi-diameter). The transit is the hour angle's passage
// through 0. A day may have none of them (the Moon rises about 50 minutes
// later each day), and at high latitudes the Moon may stay up or down for
// days: then there is no event, which is no error.
#pragma once

#include <functional>
#include <vector>

#include "ephem/Place.h"
#include "ephem/Time.h"

namespace ephem {

enum class MoonEventKind { Rise, Transit, Set };

struct MoonEvent {
  Instant At;  // the first whole second of UTC at which it has happened
  MoonEventKind Kind;
  double Altitude = 0, Azimuth = 0;  // of the centre at At, as InSky gives them [degrees]
};

inline constexpr double RiseRefraction = 34.0 / 60;  // [degrees]

// The centre's altitude over that of rise and set [degrees]: positive while the Moon is up.
double AboveRiseAltitude(Instant t, const Place& place);

// The events after `from` up to `to` in time order, to the second; each
// one handed to `take` as soon as no earlier one can follow, so a span of
// any length takes the memory of a day; the search ends where `take`
// returns false. Events are found on a grid fixed in UTC, not at the
// span's ends: a span cut into pieces lists the same events as the whole.
void ForEachMoonEvent(Instant from, Instant to, const Place& place,
                      const std::function<bool(const MoonEvent&)>& take);
std::vector<MoonEvent> MoonEvents(Instant from, Instant to, const Place& place);

const char* EventName(MoonEventKind kind);  // "rise", "transit", "set"

}  // namespace ephem
