// SPDX-License-Identifier: GPL-3.0-or-later
// The real-Moon view's step sequence.
#include "moonview/MoonSteps.h"

#include <cmath>
#include <span>

#include "math/NumberText.h"
#include "platform/Translate.h"

namespace sim {

namespace {

struct Step {
  Real Hours;
  const char* Text;  // null: the month, translated
};

constexpr Step Steps[] = {
    {MinStepHours, "1 min"},
    {1.0L / 6, "10 min"},
    {1, "1 h"},
    {3, "3 h"},
    {6, "6 h"},
    {12, "12 h"},
    {24, "1 d"},
    {168, "7 d"},
    {MaxStepHours, nullptr},
};

const char* const MonthText = LIBRATION_TR_NOOP("MoonSteps", "1 anom. Monat");

// The step of the sequence nearest to hours (on a logarithmic scale).
int NearestStep(Real hours) {
  int best = 0;
  for (int i = 1; i < static_cast<int>(std::size(Steps)); ++i)
    if (std::fabs(std::log(Steps[i].Hours / hours)) <
        std::fabs(std::log(Steps[best].Hours / hours)))
      best = i;
  return best;
}

bool InSequence(Real hours, int i) {
  return std::fabs(Steps[i].Hours - hours) <= 1e-9L * Steps[i].Hours;
}

std::string Shortest(double value) {
  return mathe::ShortestText(value);
}

}  // namespace

Real NearestMoonStep(Real hours) {
  return Steps[NearestStep(hours)].Hours;
}

Real LargerMoonStep(Real hours) {
  const int i = NearestStep(hours);
  // A step between two of the sequence goes to the next one above it.
  if (!InSequence(hours, i) && Steps[i].Hours > hours) return Steps[i].Hours;
  return Steps[std::min<int>(i + 1, static_cast<int>(std::size(Steps)) - 1)].Hours;
}

Real SmallerMoonStep(Real hours) {
  const int i = NearestStep(hours);
  if (!InSequence(hours, i) && Steps[i].Hours < hours) return Steps[i].Hours;
  return Steps[std::max(i - 1, 0)].Hours;
}

std::string MoonStepText(Real hours) {
  const int i = NearestStep(hours);
  if (InSequence(hours, i))
    return Steps[i].Text != nullptr ? Steps[i].Text : platform::TrScreen("MoonSteps", MonthText);
  if (hours >= 1) return Shortest(static_cast<double>(hours)) + " h";
  return Shortest(static_cast<double>(hours * 60)) + " min";
}

}  // namespace sim
