// SPDX-License-Identifier: GPL-3.0-or-later
// The command line: which tool runs (the program in its window, or one of
// the tools that write to standard output or into a file and need no
// display) and the options that change how the program looks and runs.
// Without options the program runs as it always has: full screen, German,
// BMP snapshots, every question asked unless a parameter file is named.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ephem/Place.h"
#include "ephem/Time.h"
#include "math/Mathe.h"

namespace sim {

enum class Tool {
  Program,    // the animation in its window (the default)
  MoonView,   // the real Moon at an instant, in the program's window
  Table,      // --table: the simulation's values as CSV
  MoonTable,  // --moon-table: the real Moon's libration as CSV
  Chart,      // --chart: the model's charts into a file
  MoonChart,  // --moon-chart: the real Moon's charts into a file
  Help,       // --help, -h
  Version,    // --version
  // --moon-events: the Moon's rise, transit and set at a place as CSV
  MoonEvents,
};

struct OptionsState {
  Tool Run = Tool::Program;
  std::string ParameterFile;  // as it arrived on the command line; empty: ask the questions

  // The table and scripted runs
  std::int64_t Frames = -1;  // -1: not given (the table runs one whole orbit)
  std::int64_t Steps = -1;   // sub-steps per frame; -1: not given
  bool Backwards = false;
  std::string CsvLocale;  // --csv-locale: "de" semicolons and decimal commas; empty: the default

  // The window
  bool Windowed = false;  // a decorated, resizable window instead of full screen
  std::int32_t WindowWidth = 1280, WindowHeight = 800;
  bool Png = false;            // snapshots as PNG instead of BMP
  bool StartRunning = false;   // --run: running instead of step-by-step
  std::int32_t Pace = -1;      // --pace: wait per frame [ms]; -1: not given
  std::string RecordDir;       // --record: every shown frame into this folder
  std::string Language;        // --lang: "de", "en"; empty: from the environment
  bool Disc = false;           // --disc: the body's disc live beside the orbit views (F4)
  bool StartPaused = false;    // --pause: the first frame shown, then paused until a key
  bool StartReversed = false;  // --reverse: the run goes backwards in time (the key -)
  std::int64_t StartAt = 0;    // --at: sub-steps from periapsis before the first frame
  double Zoom = 1;             // --zoom: the texts and their character grid this many times larger

  // The real Moon
  std::optional<ephem::Instant> MoonInstant;  // --moon [INSTANT], read; empty: now
  std::string From, To, Step;  // --moon-table FROM TO STEP, --moon-chart FILE FROM TO
  std::string ChartFile;       // --chart FILE, --moon-chart FILE
  std::string MoonMap;         // --moon-map: an equirectangular map of the Moon
  std::string PlaceText;       // --place LAT,LON[,HEIGHT] as given; empty: the Earth's centre
  ephem::Place Place;          // read from PlaceText
  bool ZenithUp = false;       // --zenith-up: the real Moon from the place turned zenith up
  Real MoonStepHours = 0;      // --moon-step: one of the view's steps [hours]; 0: not given
};

extern OptionsState Options;

// A command line that cannot be used; what() is a UTF-8 line in the run's language.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A value its option cannot use, told in one line without the hint to --help.
class BadValueError : public UsageError {
 public:
  using UsageError::UsageError;
};

// A text from outside (an argument, a line of a file) in quotes for a
// message: at most 40 characters, controls and stray bytes as \xNN.
std::string QuotedInput(std::string_view text);
// A file's name in quotes for a message, as the system knows it.
std::string QuotedFileName(const std::string& fileName);

// A tool's bad input: "libration: " and the message on standard error;
// the status the tool ends with.
constexpr int BadInputStatus = 2;
int ReportBadInput(const std::string& utf8Message);

// The options of argv; throws UsageError.
OptionsState ParseOptions(int argc, char** argv);

// The observer's place "LAT,LON[,HEIGHT]"; throws BadValueError naming the text.
ephem::Place ParsePlaceOption(const std::string& text);

// The value of a count option in [low, high]; throws UsageError naming option.
std::int64_t ParseCount(const std::string& option, const std::string& text, std::int64_t low,
                        std::int64_t high);

}  // namespace sim
