// SPDX-License-Identifier: GPL-3.0-or-later
// A parameter file, read and converted: the mode, the three numbers and the
// loop answer, with a message in the run's language for a file that cannot
// be used; the default sets a mode answer chooses.
#pragma once

#include <stdexcept>
#include <string>

#include "math/Mathe.h"

namespace sim {

// A parameter file that cannot be used; what() is a UTF-8 line in the run's language
// naming the file, and the line and text where one is at fault.
class ParameterError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The contents of a parameter file, read and converted.
struct Parameters {
  bool MoonMode = false;
  std::string EccentricityText, TiltText, PoleAnomalyText;
  char LoopAnswer = 'j';
  Real Eccentricity = 0, AxisTilt = 0, PoleAwayAnomaly = 0;  // tilt and anomaly in degrees
};

Parameters LoadParameterFile(const std::string& fileName);  // a file name; throws ParameterError
bool EccentricityValid(Real e);                             // 0 <= e < 1

// Proposed texts for a mode answer: true and the set for "m"/"M" and "e"/"E".
bool DefaultSet(char modeAnswer, bool& moonMode, std::string& eccentricity, std::string& tilt,
                std::string& poleAnomaly);
// Why a file cannot be opened for reading as a text file, in the run's language.
std::string OpenFailureReason(const std::string& fileName);

}  // namespace sim
