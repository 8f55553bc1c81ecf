// SPDX-License-Identifier: GPL-3.0-or-later
// The read-out table: the simulation's values as CSV.
#include "tools/Table.h"

#include <ostream>
#include <string>

#include "csv/CsvStyle.h"
#include "math/NumberText.h"
#include "model/Orbit.h"
#include "options/Options.h"
#include "parameters/ParameterFile.h"

namespace sim {

namespace {

constexpr std::int64_t DefaultTableSteps = 4;  // a sub-step is a thousandth of a period

const char* const Header =
    "frame,orbit_time,mean_anomaly,eccentric_anomaly,true_anomaly,radius,body_x,body_y,"
    "position_angle,centre_longitude,centre_latitude,total_libration,longitude_libration,"
    "loop_count";

// 17 significant digits (trailing zeros dropped), enough to read back as the
// same double; "." whatever the locale.
std::string NumberText(Real value) {
  return mathe::GeneralText(static_cast<double>(value), 17);
}

void WriteRow(std::ostream& out, std::int64_t frame, const OrbitState& s,
              const csv::CsvStyle& style) {
  const DiscReadouts r = ComputeDiscReadouts(s);
  const Real trueAnomaly = mathe::FoldSigned(s.TrueAnomaly / Degree, Real(360));
  const Real longitudeLibration = LongitudeLibrationDegrees(r);
  const Real values[] = {s.OrbitTime,
                         s.MeanAnomaly / Degree,
                         s.EccentricAnomaly / Degree,
                         trueAnomaly,
                         s.Radius,
                         s.BodyX,
                         s.BodyY,
                         r.PositionAngle / Degree,
                         r.CentreLongitude / Degree,
                         r.CentreLatitude / Degree,
                         r.TotalLibration / Degree,
                         longitudeLibration};
  std::string row = std::to_string(frame);
  for (const Real v : values) csv::AppendCsvNumber(row, NumberText(v), style);
  csv::AppendCsvNumber(row, std::to_string(s.LoopCount), style);
  row += '\n';
  out << row;
}

}  // namespace

void WriteTable(const OptionsState& options, const Parameters& parameters, std::ostream& out) {
  const std::int64_t steps = options.Steps >= 0 ? options.Steps : DefaultTableSteps;
  const std::int64_t frames =
      options.Frames >= 0 ? options.Frames : (SubStepsPerOrbit + steps - 1) / steps;
  const csv::CsvStyle style = csv::CsvStyleFor(options.CsvLocale).value_or(csv::CsvStyle{});
  out << csv::CsvHeader(Header, style) << '\n';
  RunModel(parameters.Eccentricity, parameters.AxisTilt, parameters.PoleAwayAnomaly, frames, steps,
           options.Backwards, [&](std::int64_t frame, const OrbitState& s) {
             WriteRow(out, frame, s, style);
             return bool(out);  // a failed write ends the table, errno at its reason
           });
}

}  // namespace sim
