// SPDX-License-Identifier: GPL-3.0-or-later
// The two default parameter sets, the one place they are written: the texts
// the questions propose and a parameter file with only its mode line takes,
// and the values they stand for.
#pragma once

#include "math/Mathe.h"

namespace sim {

struct ParameterSet {
  const char* EccentricityText;
  const char* TiltText;
  const char* PoleAnomalyText;
  Real Eccentricity, AxisTilt, PoleAwayAnomaly;  // tilt and anomaly [degrees]
};

inline constexpr ParameterSet MoonSet = {"0.0549", "6.8", "256.3", 0.0549L, 6.8L, 256.3L};
inline constexpr ParameterSet EarthSet = {"0.0167", "23.5", "350", 0.0167L, 23.5L, 350.0L};

}  // namespace sim
