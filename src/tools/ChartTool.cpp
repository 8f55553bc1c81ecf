// SPDX-License-Identifier: GPL-3.0-or-later
// The chart tools: checks of the command line's names, the picture drawn
// off the screen, and the file written whole.
#include "tools/ChartTool.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>

#include "librationcharts/MoonCharts.h"
#include "localtexts/LocalTexts.h"
#include "parameters/ParameterFile.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/PictureFile.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "tools/MoonTable.h"

namespace sim {

namespace {

std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return text;
}

int FailExtension(const std::string& fileName) {
  return ReportBadInput(platform::Arg(
      platform::Tr(
          "ChartTool",
          "Die Datei \"%1\" hat keine Endung .svg oder .png; andere Bildarten gibt es nicht."),
      {platform::FileNameText(fileName)}));
}

int Write(const std::string& fileName, ChartFileType type, const std::string& title,
          const LibrationCharts& charts) {
  try {
    WriteChartFile(fileName, type, title, charts);
  } catch (const platform::WriteFailed& e) {  // not the input's fault: a full or failed disk
    std::cerr << "libration: " << e.what() << std::endl;
    return 1;
  } catch (const platform::Error& e) {
    return ReportBadInput(e.what());
  }
  return 0;
}

}  // namespace

bool ChartFileTypeOf(const std::string& fileName, ChartFileType& type) {
  // The file name's last part after its last dot; none for a name that
  // starts with its only dot (".svg"), nor for "." and "..".
  const std::string extension = Lower(std::filesystem::path(fileName).extension().string());
  if (extension == ".svg") {
    type = ChartFileType::Svg;
    return true;
  }
  if (extension == ".png") {
    type = ChartFileType::Png;
    return true;
  }
  return false;
}

void WriteChartFile(const std::string& fileName, ChartFileType type, const std::string& title,
                    const LibrationCharts& charts) {
  if (type == ChartFileType::Svg) {
    platform::SvgPicture picture(ChartFileWidth, ChartFileHeight, title);
    DrawLibrationCharts(picture.GetCanvas(), 0, 0, ChartFileWidth, ChartFileHeight, charts);
    picture.SaveToFile(fileName);
  } else {
    platform::Bitmap picture;
    picture.SetSize(ChartFileWidth, ChartFileHeight);
    DrawLibrationCharts(picture.GetCanvas(), 0, 0, ChartFileWidth, ChartFileHeight, charts);
    picture.SaveToFile(fileName, platform::Existing::Replace);
  }
}

int RunChartTool(int argc, char** argv, const OptionsState& options) {
  const std::string& fileName = options.ChartFile;  // the bytes the system knows it by
  ChartFileType type;
  if (!ChartFileTypeOf(fileName, type)) return FailExtension(options.ChartFile);
  Parameters p;
  try {
    p = LoadParameterFile(options.ParameterFile);
  } catch (const ParameterError& e) {
    return ReportBadInput(e.what());
  }
  platform::InitOffscreenApplication(argc, argv);
  const bool moonMode = p.MoonMode;
  const LibrationCharts charts = ModelCharts(
      ModelSeriesFor(moonMode, p.Eccentricity, p.AxisTilt, p.PoleAwayAnomaly), moonMode);
  const std::string title = moonMode
                                ? platform::TrScreen("ChartTool", "Libration des Modells: Mond")
                                : platform::TrScreen("ChartTool", "Libration des Modells: Erde");
  return Write(fileName, type, title, charts);
}

int RunMoonChartTool(int argc, char** argv, const OptionsState& options) {
  const std::string& fileName = options.ChartFile;  // the bytes the system knows it by
  ChartFileType type;
  if (!ChartFileTypeOf(fileName, type)) return FailExtension(options.ChartFile);
  ephem::Instant from, to;
  try {
    from = ParseMoonInstant(options.From);
    to = ParseMoonInstant(options.To);
  } catch (const UsageError& e) {
    return ReportBadInput(e.what());
  }
  if (!(from < to))
    return ReportBadInput(
        platform::Arg(platform::Tr("ChartTool", "Das Ende %1 liegt nicht nach dem Anfang %2."),
                      {QuotedInput(options.To), QuotedInput(options.From)}));
  if (ephem::DaysBetween(from, to) > MaxMoonChartDays)
    return ReportBadInput(platform::Arg(
        platform::Tr("ChartTool",
                     "Von %1 bis %2 sind es mehr als 400 Tage; die Bilder zeigen höchstens "
                     "400 Tage."),
        {QuotedInput(options.From), QuotedInput(options.To)}));
  platform::InitOffscreenApplication(argc, argv);
  // Spans under a minute count seconds: days would give every tick the same label.
  const bool seconds = ephem::DaysBetween(from, to) < 1 / 1440.0;
  const std::string axis = platform::Arg(seconds ? platform::TrScreen("ChartTool", "Sekunden ab %1")
                                                 : platform::TrScreen("ChartTool", "Tage ab %1"),
                                         {ephem::FormatInstant(from)});
  const bool placed = !options.PlaceText.empty();
  const LibrationCharts charts =
      RealMoonCharts(from, to, from, axis, seconds ? 86400 : 1, placed ? &options.Place : nullptr);
  const std::string title =
      placed ? platform::Arg(
                   platform::TrScreen("ChartTool",
                                      "Libration des wirklichen Mondes vom Ort %3 aus: "
                                      "%1 bis %2"),
                   {ephem::FormatInstant(from), ephem::FormatInstant(to), PlaceText(options.Place)})
             : platform::Arg(
                   platform::TrScreen("ChartTool", "Libration des wirklichen Mondes: %1 bis %2"),
                   {ephem::FormatInstant(from), ephem::FormatInstant(to)});
  return Write(fileName, type, title, charts);
}

}  // namespace sim
