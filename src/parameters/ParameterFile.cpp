// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a parameter file.
#include "parameters/ParameterFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "graphics/KernGraf.h"
#include "model/ParameterSets.h"
#include "options/Options.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"

namespace sim {

namespace {

const char* const NoTextFile = LIBRATION_TR_NOOP("Startup", "keine Textdatei");

// A line's text up to its first blank: a comment may follow the number.
std::string NumberPart(const std::string& line) {
  return line.substr(0, line.find(' '));
}

Real ConvertLine(const std::string& fileName, int lineNumber, const std::string& text) {
  Real value = 0;
  std::int32_t errorPosition = 0;
  graf::ParseReal(text, value, errorPosition);
  if (errorPosition == 0) return value;
  std::string message = platform::Arg(
      platform::Tr("Startup", "Parameterdatei %1, Zeile %2: %3 ist keine gültige Zahl."),
      {QuotedFileName(fileName), std::to_string(lineNumber), QuotedInput(text)});
  // A decimal comma, as German writes numbers: the file wants a point.
  if (text.find(',') != std::string::npos) {
    std::string withPoint = text;
    std::replace(withPoint.begin(), withPoint.end(), ',', '.');
    message += platform::Arg(platform::Tr("Startup", " Zahlen schreiben sich mit Punkt: %1."),
                             {QuotedInput(withPoint)});
  }
  throw ParameterError(message);
}

}  // namespace

// The reason a file cannot be opened for reading as a text file.
std::string OpenFailureReason(const std::string& fileName) {
  std::error_code ec;
  const auto status = std::filesystem::status(fileName, ec);
  if (std::filesystem::is_directory(status)) return platform::ErrnoText(EISDIR);
  // A device, a pipe or a socket: no file whose lines could be read.
  if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
    return platform::Tr("Startup", NoTextFile);
  errno = 0;
  if (std::FILE* f = std::fopen(fileName.c_str(), "rb")) {
    std::fclose(f);
    return platform::ErrnoText(EIO);
  }
  return platform::ErrnoText(errno);
}

bool EccentricityValid(Real e) {
  return e >= 0 && e < 1;
}

bool DefaultSet(char modeAnswer, bool& moonMode, std::string& eccentricity, std::string& tilt,
                std::string& poleAnomaly) {
  const char mode = static_cast<char>(std::tolower(static_cast<unsigned char>(modeAnswer)));
  if (mode != 'm' && mode != 'e') return false;
  moonMode = mode == 'm';
  const ParameterSet& set = moonMode ? MoonSet : EarthSet;
  eccentricity = set.EccentricityText;
  tilt = set.TiltText;
  poleAnomaly = set.PoleAnomalyText;
  return true;
}

Parameters LoadParameterFile(const std::string& fileName) {
  const auto file = platform::TextFileReader::Open(fileName);
  if (!file)
    throw ParameterError(platform::Arg(
        platform::Tr("Startup", "Die Parameterdatei %1 kann nicht geöffnet werden: %2"),
        {QuotedFileName(fileName), OpenFailureReason(fileName)}));
  Parameters p;
  // A NUL byte is in no text file: an image or a program named by mistake.
  const auto readLine = [&file](std::string& line) {
    const bool read = file->ReadLine(line);
    if (line.find('\0') != std::string::npos)
      throw platform::Error(platform::Tr("Startup", NoTextFile));
    return read;
  };
  try {
    std::string line;
    readLine(line);
    p.MoonMode = !line.empty() && (line[0] == 'M' || line[0] == 'm');
    if (file->AtEnd()) {
      DefaultSet(p.MoonMode ? 'm' : 'e', p.MoonMode, p.EccentricityText, p.TiltText,
                 p.PoleAnomalyText);
      p.LoopAnswer = 'j';
    } else {
      std::string* const texts[] = {&p.EccentricityText, &p.TiltText, &p.PoleAnomalyText};
      for (std::string* text : texts) {
        readLine(line);  // a missing line leaves the text empty
        *text = NumberPart(line);
      }
      // A missing or empty line 5 has no first character: no loop.
      p.LoopAnswer = readLine(line) && !line.empty() ? line[0] : 'n';
      // Files written in English, French or Spanish answer "y", "o" or "s".
      if (std::string_view("yosYOS").find(p.LoopAnswer) != std::string_view::npos)
        p.LoopAnswer = std::islower(static_cast<unsigned char>(p.LoopAnswer)) ? 'j' : 'J';
    }
  } catch (const platform::Error& e) {  // the device failed while reading, or no text
    throw ParameterError(platform::Arg(
        platform::Tr("Startup", "Die Parameterdatei %1 kann nicht gelesen werden: %2"),
        {QuotedFileName(fileName), e.what()}));
  }
  p.Eccentricity = ConvertLine(fileName, 2, p.EccentricityText);
  p.AxisTilt = ConvertLine(fileName, 3, p.TiltText);
  p.PoleAwayAnomaly = ConvertLine(fileName, 4, p.PoleAnomalyText);
  if (!EccentricityValid(p.Eccentricity))
    throw ParameterError(
        platform::Arg(platform::Tr("Startup",
                                   "Parameterdatei %1, Zeile 2: %2 liegt nicht im Bereich 0 "
                                   "<= e < 1 der Exzentrizität."),
                      {QuotedFileName(fileName), QuotedInput(p.EccentricityText)}));
  return p;
}

}  // namespace sim
