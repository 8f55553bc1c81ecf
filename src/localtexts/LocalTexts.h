// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the observer's place and of local time as the read-outs and
// titles show them (Windows-1252, for the canvas): "52.52° N, 13.40° O",
// "2026-12-22 21:00:00 MEZ (UTC+1)", "13:46 MEZ (UTC+1) = 12:46 UTC". The
// German names of Central European time are MEZ and MESZ; other zones keep
// the C library's abbreviation.
#pragma once

#include <string>

#include "ephem/Place.h"
#include "ephem/Time.h"

namespace sim {

std::string PlaceText(const ephem::Place& place);  // height only when not 0
std::string ZoneName(const std::string& abbreviation);
std::string LocalTimeText(ephem::Instant t);  // date, time to the second, zone and offset
std::string EventTimeText(ephem::Instant t);  // local and UTC clock to the minute
std::string CompassText(double azimuth);      // "SO": one of 16 points [degrees]

}  // namespace sim
