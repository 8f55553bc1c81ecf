// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tools of the command line: the model's two charts, or the real
// Moon's, written into one picture file (SVG or PNG by its extension).
#pragma once

#include <string>

#include "librationcharts/LibrationCharts.h"
#include "options/Options.h"

namespace sim {

enum class ChartFileType { Svg, Png };

// The type a file name's extension asks for; false for any other.
bool ChartFileTypeOf(const std::string& fileName, ChartFileType& type);

// Draws charts into a picture of ChartFileWidth x ChartFileHeight and writes
// it whole; throws platform::Error. fileName is a file name, title Windows-1252.
void WriteChartFile(const std::string& fileName, ChartFileType type, const std::string& title,
                    const LibrationCharts& charts);

// --chart FILE PARAMETER-FILE; returns the exit status.
int RunChartTool(int argc, char** argv, const OptionsState& options);
// --moon-chart FILE FROM TO; returns the exit status.
int RunMoonChartTool(int argc, char** argv, const OptionsState& options);

}  // namespace sim
