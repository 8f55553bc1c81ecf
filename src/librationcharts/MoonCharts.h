// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's libration charts: its L and B from the ephemeris over a
// span of time and its loop, perigees and apogees marked, with the model's
// curves for the Moon's parameters beside them. Each orbit of the model is
// laid from one real perigee to the next, so that the model's periapsis
// falls on the real perigee of every month.
#pragma once

#include <string>

#include "ephem/Place.h"
#include "ephem/Time.h"
#include "librationcharts/LibrationCharts.h"

namespace sim {

inline constexpr double MaxMoonChartDays = 400;

// The charts from `from` to `to` (later than from); the time axis counts
// days from origin, or unitsPerDay units a day, and carries axisTitle
// (Windows-1252). With a place, the real Moon's L and B are those seen from
// there, with their daily wobble.
LibrationCharts RealMoonCharts(ephem::Instant from, ephem::Instant to, ephem::Instant origin,
                               const std::string& axisTitle, double unitsPerDay = 1,
                               const ephem::Place* place = nullptr);

// The anomalistic month around t, the time axis in days from t, with the
// marker of the current point at t.
LibrationCharts RealMoonMonthCharts(ephem::Instant t, const ephem::Place* place = nullptr);

}  // namespace sim
