// SPDX-License-Identifier: GPL-3.0-or-later
// The command line.
#include "options/Options.h"

#include <charconv>
#include <initializer_list>
#include <iostream>
#include <string_view>
#include <vector>

#include "csv/CsvStyle.h"
#include "options/Language.h"
#include "options/MoonInstant.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/Translate.h"

namespace sim {

OptionsState Options;

namespace {

constexpr std::int64_t MaxSteps = 1000000, MaxFrames = 10000000, MaxPace = 10000;
// --at: a thousand orbits either way from periapsis [sub-steps].
constexpr std::int64_t MaxStartAt = 1000 * 1000;
constexpr std::int32_t MinWindowWidth = 640, MinWindowHeight = 480, MaxWindowSide = 16384;

// "WxH" with two whole numbers; a size below the smallest layout is raised to it.
void ParseWindowSize(std::string_view text, OptionsState& o) {
  const std::size_t x = text.find('x');
  std::int64_t width = 0, height = 0;
  const auto whole = [](std::string_view part, std::int64_t& value) {
    const auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), value);
    return !part.empty() && ec == std::errc() && end == part.data() + part.size() && value > 0 &&
           value <= MaxWindowSide;
  };
  if (x == std::string_view::npos || !whole(text.substr(0, x), width) ||
      !whole(text.substr(x + 1), height))
    throw UsageError(
        platform::Arg(platform::Tr("Options",
                                   "Die Fenstergröße %1 ist keine Angabe wie 1280x800 (Breite x "
                                   "Höhe in Pixeln, höchstens %2)."),
                      {QuotedInput(text), std::to_string(MaxWindowSide)}));
  o.WindowWidth = std::max<std::int32_t>(static_cast<std::int32_t>(width), MinWindowWidth);
  o.WindowHeight = std::max<std::int32_t>(static_cast<std::int32_t>(height), MinWindowHeight);
}

// The option that chooses a tool; empty for the program in its window.
std::string_view ToolOption(Tool tool) {
  switch (tool) {
    case Tool::MoonView:
      return "--moon";
    case Tool::Table:
      return "--table";
    case Tool::MoonTable:
      return "--moon-table";
    case Tool::Chart:
      return "--chart";
    case Tool::MoonChart:
      return "--moon-chart";
    case Tool::Version:
      return "--version";
    case Tool::MoonEvents:
      return "--moon-events";
    default:
      return {};
  }
}

using ToolSet = std::uint32_t;
constexpr ToolSet Tools(std::initializer_list<Tool> tools) {
  ToolSet set = 0;
  for (const Tool tool : tools) set |= ToolSet(1) << static_cast<int>(tool);
  return set;
}
constexpr bool Uses(ToolSet set, Tool tool) {
  return (set & Tools({tool})) != 0;
}
constexpr ToolSet Everywhere = ~ToolSet(0);

// The tools that use each option. Every option that does not choose a tool
// has its row here: given to a tool that does not use it, it would be taken
// and do nothing, so it is refused.
struct OptionUse {
  std::string_view Option;
  ToolSet UsedBy;
};
constexpr ToolSet InTheWindow = Tools({Tool::Program, Tool::MoonView});
constexpr OptionUse OptionUses[] = {
    {"--frames", Tools({Tool::Program, Tool::MoonView, Tool::Table})},
    {"--steps", Tools({Tool::Program, Tool::Table})},
    {"--backwards", Tools({Tool::Table})},
    {"--reverse", InTheWindow},
    {"--pause", InTheWindow},
    {"--at", Tools({Tool::Program})},
    {"--zenith-up", Tools({Tool::MoonView})},
    {"--moon-step", Tools({Tool::MoonView})},
    {"--window", InTheWindow},
    {"--png", InTheWindow},
    {"--run", InTheWindow},
    {"--pace", InTheWindow},
    {"--zoom", InTheWindow},
    {"--record", InTheWindow},
    {"--moon-map", InTheWindow},
    {"--lang", Everywhere},
    {"--csv-locale", Tools({Tool::Table, Tool::MoonTable, Tool::MoonEvents})},
    {"--disc", Tools({Tool::Program})},
    // The place is where the real Moon is seen from (in the simulation: F3); the model has none.
    {"--place",
     Tools({Tool::Program, Tool::MoonView, Tool::MoonTable, Tool::MoonChart, Tool::MoonEvents})},
};

const OptionUse* UseOf(std::string_view option) {
  for (const OptionUse& use : OptionUses)
    if (use.Option == option) return &use;
  return nullptr;
}

// Throws UsageError for the first option in given that the tool does not use.
void RefuseUnusedOptions(Tool tool, const std::vector<const OptionUse*>& given) {
  for (const OptionUse* use : given) {
    if (Uses(use->UsedBy, tool)) continue;
    const std::string option(use->Option);
    if (tool != Tool::Program)
      throw UsageError(platform::Arg(platform::Tr("Options", "%1 gilt nicht mit %2."),
                                     {option, std::string(ToolOption(tool))}));
    std::vector<std::string_view> users;
    for (const Tool user : {Tool::MoonView, Tool::Table, Tool::MoonTable, Tool::Chart,
                            Tool::MoonChart, Tool::MoonEvents, Tool::Version})
      if (Uses(use->UsedBy, user)) users.push_back(ToolOption(user));
    std::string tools;  // "--table, --moon-table oder --moon-events"
    for (std::size_t i = 0; i < users.size(); ++i) {
      if (i > 0) tools += i + 1 < users.size() ? ", " : platform::Tr("Options", " oder ");
      tools += users[i];
    }
    throw UsageError(
        platform::Arg(platform::Tr("Options", "%1 gilt nur mit %2."), {option, tools}));
  }
}

// "--run", "-h": not a value, but an option whose value was left out before it.
bool LooksLikeOption(std::string_view arg) {
  return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9') && arg[1] != '.';
}

// A date and the clock time after it as one instant: "22.12.2026 20:00"
// arrives in two arguments when it is not quoted.
std::string WithClockTime(std::string date, int argc, char** argv, int& i) {
  if (date.find_first_of("T :") != std::string::npos || i + 1 >= argc) return date;
  const std::string_view next = argv[i + 1];
  const std::size_t colon = next.find(':');
  if (colon < 1 || colon > 2 || next.find_first_not_of("0123456789") != colon) return date;
  return date + ' ' + argv[++i];
}

void SetTool(OptionsState& o, Tool tool, std::string_view option) {
  if (o.Run != Tool::Program && o.Run != tool)
    throw UsageError(
        platform::Arg(platform::Tr("Options",
                                   "Die Option %1 lässt sich nicht mit einem anderen Werkzeug "
                                   "verbinden."),
                      {std::string(option)}));
  o.Run = tool;
}

// The text scales a class reads at: 1, 1.5, 2 or 3.
double ParseZoom(const std::string& text) {
  for (const auto& [spelling, zoom] :
       {std::pair{"1", 1.0}, std::pair{"1.5", 1.5}, std::pair{"2", 2.0}, std::pair{"3", 3.0}})
    if (text == spelling) return zoom;
  throw UsageError(platform::Arg(
      platform::Tr("Options", "Der Wert %1 von --zoom ist keiner von 1, 1.5, 2 und 3."),
      {QuotedInput(text)}));
}

}  // namespace

namespace {

std::string InQuotes(std::string_view shown) {
  std::string quoted(1, '"');  // built up in place: "\"" + ... trips a false GCC 12 warning
  quoted += shown;
  quoted += '"';
  return quoted;
}

}  // namespace

std::string QuotedInput(std::string_view text) {
  constexpr std::size_t MostCharacters = 40;
  return InQuotes(platform::PrintableUtf8(text, MostCharacters));
}

std::string QuotedFileName(const std::string& fileName) {
  return InQuotes(platform::FileNameText(fileName));
}

int ReportBadInput(const std::string& utf8Message) {
  std::cerr << "libration: " << utf8Message << std::endl;
  return BadInputStatus;
}

ephem::Place ParsePlaceOption(const std::string& text) {
  const auto place = ephem::ParsePlace(text);
  if (!place)
    throw BadValueError(platform::Arg(
        platform::Tr("Options",
                     "Der Ort %1 ist keine Angabe wie 52.52,13.40 oder 52.52,13.40,34: "
                     "Breite (-90 bis 90) und Länge (-180 bis 180) in Grad, Norden und Osten "
                     "positiv, wahlweise die Höhe (-500 bis 9000) in Metern."),
        {QuotedInput(text)}));
  return *place;
}

std::int64_t ParseCount(const std::string& option, const std::string& text, std::int64_t low,
                        std::int64_t high) {
  std::int64_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < low ||
      value > high)
    throw UsageError(platform::Arg(
        platform::Tr("Options", "Der Wert %1 von %2 ist keine ganze Zahl von %3 bis %4."),
        {QuotedInput(text), option, std::to_string(low), std::to_string(high)}));
  return value;
}

OptionsState ParseOptions(int argc, char** argv) {
  OptionsState o;
  std::vector<std::string> positional;
  std::vector<const OptionUse*> given;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    // "--option=value" is the same as "--option value".
    std::string inlineValue;
    bool hasInline = false;
    if (arg.starts_with("--")) {
      if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
        inlineValue = arg.substr(eq + 1);
        arg.resize(eq);
        hasInline = true;
      }
    }
    const auto value = [&]() -> std::string {
      if (hasInline) {
        hasInline = false;
        return inlineValue;
      }
      if (i + 1 >= argc)
        throw UsageError(
            platform::Arg(platform::Tr("Options", "Der Option %1 fehlt ihr Wert."), {arg}));
      if (LooksLikeOption(argv[i + 1]))
        throw UsageError(platform::Arg(
            platform::Tr("Options", "Der Option %1 fehlt ihr Wert: %2 ist eine Option."),
            {arg, QuotedInput(argv[i + 1])}));
      return argv[++i];
    };
    if (const OptionUse* use = UseOf(arg)) given.push_back(use);
    if (arg == "--help" || arg == "-h") {
      o.Run = Tool::Help;
      return o;  // help wins over everything else on the line
    } else if (arg == "--version") {
      SetTool(o, Tool::Version, arg);
    } else if (arg == "--table") {
      SetTool(o, Tool::Table, arg);
      o.ParameterFile = value();
    } else if (arg == "--frames") {
      o.Frames = ParseCount(arg, value(), 0, MaxFrames);
    } else if (arg == "--steps") {
      o.Steps = ParseCount(arg, value(), 1, MaxSteps);
    } else if (arg == "--backwards") {
      o.Backwards = true;
    } else if (arg == "--reverse") {
      o.StartReversed = true;
    } else if (arg == "--window") {
      o.Windowed = true;
      if (hasInline) ParseWindowSize(value(), o);
    } else if (arg == "--png") {
      o.Png = true;
    } else if (arg == "--run") {
      o.StartRunning = true;
    } else if (arg == "--pace") {
      o.Pace = static_cast<std::int32_t>(ParseCount(arg, value(), 0, MaxPace));
    } else if (arg == "--zoom") {
      o.Zoom = ParseZoom(value());
    } else if (arg == "--record") {
      o.RecordDir = value();
      if (o.RecordDir.empty())
        throw UsageError(platform::Tr("Options", "--record braucht den Namen eines Ordners."));
    } else if (arg == "--lang") {
      o.Language = value();
      if (!KnownLanguage(o.Language))
        throw UsageError(platform::Arg(
            platform::Tr("Options", "Die Sprache %1 gibt es nicht (de, en, fr oder es)."),
            {QuotedInput(o.Language)}));
    } else if (arg == "--moon") {
      SetTool(o, Tool::MoonView, arg);
      // The instant is optional: the next argument is it unless it is an option.
      if (hasInline || (i + 1 < argc && argv[i + 1][0] != '-'))
        o.MoonInstant = ParseMoonInstant(WithClockTime(value(), argc, argv, i));
    } else if (arg == "--moon-table") {
      SetTool(o, Tool::MoonTable, arg);
      o.From = WithClockTime(value(), argc, argv, i);
      o.To = WithClockTime(value(), argc, argv, i);
      o.Step = value();
    } else if (arg == "--chart") {
      SetTool(o, Tool::Chart, arg);
      o.ChartFile = value();
      o.ParameterFile = value();
    } else if (arg == "--moon-chart") {
      SetTool(o, Tool::MoonChart, arg);
      o.ChartFile = value();
      o.From = WithClockTime(value(), argc, argv, i);
      o.To = WithClockTime(value(), argc, argv, i);
    } else if (arg == "--moon-map") {
      o.MoonMap = value();
    } else if (arg == "--moon-events") {
      SetTool(o, Tool::MoonEvents, arg);
      o.From = WithClockTime(value(), argc, argv, i);
      o.To = WithClockTime(value(), argc, argv, i);
    } else if (arg == "--place") {
      o.PlaceText = value();
      o.Place = ParsePlaceOption(o.PlaceText);
    } else if (arg == "--disc") {
      o.Disc = true;
    } else if (arg == "--pause") {
      o.StartPaused = true;
    } else if (arg == "--at") {
      o.StartAt = ParseCount(arg, value(), -MaxStartAt, MaxStartAt);
    } else if (arg == "--zenith-up") {
      o.ZenithUp = true;
    } else if (arg == "--moon-step") {
      const std::string text = value();
      const auto days = ephem::ParseStep(text);
      if (!days)
        throw BadValueError(platform::Arg(
            platform::Tr("Options",
                         "Der Schritt %1 ist keine Angabe wie 30s, 10min, 3h oder 7d (eine "
                         "positive Zahl mit der Einheit s, min, h oder d)."),
            {QuotedInput(text)}));
      o.MoonStepHours = static_cast<Real>(*days) * 24;
    } else if (arg == "--csv-locale") {
      o.CsvLocale = value();
      if (!csv::CsvStyleFor(o.CsvLocale) || o.CsvLocale.empty())
        throw UsageError(platform::Arg(
            platform::Tr("Options", "Die CSV-Schreibweise %1 gibt es nicht (de oder en)."),
            {QuotedInput(o.CsvLocale)}));
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw UsageError(
          platform::Arg(platform::Tr("Options", "Unbekannte Option %1."), {QuotedInput(arg)}));
    } else {
      positional.push_back(arg);
    }
    if (hasInline)
      throw UsageError(
          platform::Arg(platform::Tr("Options", "Die Option %1 nimmt keinen Wert."), {arg}));
  }

  if (!positional.empty()) {
    if (o.Run != Tool::Program || positional.size() > 1)
      throw UsageError(platform::Arg(platform::Tr("Options", "Überzähliges Argument %1."),
                                     {QuotedInput(positional[o.Run == Tool::Program ? 1 : 0])}));
    o.ParameterFile = positional[0];
  }
  if (o.Run == Tool::MoonEvents && o.PlaceText.empty())
    throw UsageError(platform::Tr("Options", "--moon-events braucht --place."));
  if (o.ZenithUp && o.PlaceText.empty())
    throw UsageError(platform::Tr("Options", "--zenith-up braucht --place."));
  if (o.Run == Tool::Table && o.ParameterFile.empty())
    throw UsageError(platform::Tr("Options", "--table braucht den Namen einer Parameterdatei."));
  RefuseUnusedOptions(o.Run, given);
  // A scripted run steps a known orbit: the questions would stop it.
  if (o.Run == Tool::Program && o.ParameterFile.empty()) {
    const char* scripted = o.StartRunning    ? "--run"
                           : o.Pace >= 0     ? "--pace"
                           : o.Steps >= 0    ? "--steps"
                           : o.Frames >= 0   ? "--frames"
                           : o.StartAt       ? "--at"
                           : o.StartPaused   ? "--pause"
                           : o.StartReversed ? "--reverse"
                                             : nullptr;
    if (scripted != nullptr)
      throw UsageError(platform::Arg(platform::Tr("Options", "%1 braucht eine Parameterdatei."),
                                     {std::string(scripted)}));
  }
  return o;
}

}  // namespace sim
