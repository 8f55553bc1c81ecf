// SPDX-License-Identifier: GPL-3.0-or-later
// Start of a run: title screen, mode, parameters, initialisation.
#include "simulator/Startup.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <utility>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/PenWorld.h"
#include "options/Options.h"
#include "parameters/ParameterFile.h"
#include "platform/Application.h"
#include "platform/Bitmap.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "platform/Window.h"
#include "script/ScriptedRun.h"
#include "simulator/Control.h"
#include "simulator/Simulation.h"
#include "simulator/Views.h"
#include "simulator/internal/FrameSteps.h"
#include "simulator/internal/Readouts.h"
#include "simulator/internal/SavedArea.h"
#include "simulator/internal/TitleScreen.h"
#include "titlefile/TitleFile.h"
#include "uprightscreen/StackedScreen.h"
#include "view/ViewHooks.h"
#include "view/ViewRun.h"
#include "view/ViewServices.h"

namespace sim {

StartupState Startup;

namespace {

bool TitleWarned = false;  // the missing title file is named once, not at every new start
std::string TitleFile;     // the title file the start found, or the name it lacks

const char* const EccentricityPrompt = LIBRATION_TR_NOOP("Startup", " Exzentrizität (0<=ex<1!) = ");
const char* const TiltPrompt =
    LIBRATION_TR_NOOP("Startup", " Neigung der Rotationsachse gegen die Bahnebene in Grad = ");
const char* const PolePrompt = LIBRATION_TR_NOOP(
    "Startup", " wahre Anomalie, bei der der Nordpol von der Erde fortzeigt, in Grad: ");
const char* const LoopPrompt =
    LIBRATION_TR_NOOP("Startup", " Soll die \"Zeitgleichungsschleife\" gezeichnet werden (j/n) ? ");
const char* const MoonLoopPrompt = LIBRATION_TR_NOOP(
    "MoonLoop", " Soll die \"Zeitgleichungsschleife\" gezeichnet werden (j/n) ? ");
const char* const ModePrompt = LIBRATION_TR_NOOP(
    "Startup", " Soll die Bewegung des Mondes (m) oder der Erde (e) simuliert werden ? ");
const char* const Version = LIBRATION_TR_NOOP("Startup", "17. Februar 2015");

// What the first questions propose when the mode answer is neither m nor e.
const std::string StartEccentricity = "0.5", StartTilt = "45", StartPoleAnomaly = "0";

bool HasParameterFile() {
  return !Options.ParameterFile.empty();
}

// Asks for the eccentricity until the answer is a number in 0 <= e < 1.
void AskEccentricity() {
  for (;;) {
    graf::AskReal(platform::TrScreen("Startup", EccentricityPrompt), Sim.EccentricityText,
                  Sim.Eccentricity);
    if (EccentricityValid(Sim.Eccentricity)) return;
    platform::Beep();
  }
}

// The loop question proposes and takes the run's letter for yes ("y" in
// English); the answer keeps the parameter file's letters, "j" or "J".
void AskLoop() {
  const char yes = platform::TrScreen("LoopAnswer", "j")[0];
  const auto swap = [](char c, char from, char to) {
    if (c == from) return to;
    if (c == std::toupper(static_cast<unsigned char>(from)))
      return static_cast<char>(std::toupper(static_cast<unsigned char>(to)));
    return c;
  };
  char answer = swap(Startup.LoopAnswer, 'j', yes);
  // The Moon's loop is no equation of time, but German calls both so.
  graf::AskChar(Sim.MoonMode ? platform::TrScreen("MoonLoop", MoonLoopPrompt)
                             : platform::TrScreen("Startup", LoopPrompt),
                answer);
  Startup.LoopAnswer = swap(answer, yes, 'j');
}

// The German mode question names "m" and "e", and any other answer keeps
// the previous run's set; the English one says "m: Moon, anything else:
// Earth", as the parameter file reads its first line.
char ModeSetAnswer(char answer) {
  if (platform::Language() == "de" || answer == 'm' || answer == 'M') return answer;
  return 'e';
}

// The title file of the run's language as the search finds it; when there
// is none, the name the working directory lacks, for the message.
std::string TitleFileName() {
  const std::string found = FindTitleFile(graf::Kern.ProgramName, platform::ExecutablePath());
  return found.empty() ? graf::Kern.ProgramName + ".txt" : found;
}

// False when the title file cannot be read.
bool DrawTitleScreen() {
  return graf::ShowTitleScreen(TitleFile, "Courier", platform::TrScreen("Startup", Version),
                               graf::Kern.Black);
}

// The file's values into the simulation state and the loop answer.
void ApplyParameters(const Parameters& p) {
  Sim.MoonMode = p.MoonMode;
  Sim.EccentricityText = p.EccentricityText;
  Sim.TiltText = p.TiltText;
  Sim.PoleAnomalyText = p.PoleAnomalyText;
  Startup.LoopAnswer = p.LoopAnswer;
  Sim.Eccentricity = p.Eccentricity;
  Sim.AxisTilt = p.AxisTilt;
  Sim.PoleAwayAnomaly = p.PoleAwayAnomaly;
}

}  // namespace

bool TitleShown = false;

void ResetSimulator() {
  Sim = SimState{};
  Sim.EccentricityText = StartEccentricity;
  Sim.TiltText = StartTilt;
  Sim.PoleAnomalyText = StartPoleAnomaly;
  Control = ControlState{};
  Frame = FrameProgress{};
  Startup = StartupState{};
  Startup.ModeAnswer = 'm';
  Startup.LoopAnswer = 'j';
  TitleWarned = false;
  TitleFile.clear();
  SavedAreaAt = {};
  LayoutPending = false;
  upright::UseWide();  // until a layout finds the window upright
  // What the additions beside the simulation draw and step with.
  TitleShown = false;
  view::RegisterViewServices(
      view::ViewId::Simulation,
      {DrawDiscWithReadouts, DrawDiscReadouts, RedrawFrame, StepFrame, [] { return TitleShown; }});
}

void ReadParameterFile() {
  Parameters p;
  try {
    p = LoadParameterFile(Options.ParameterFile);
  } catch (const ParameterError& e) {
    platform::HaltWithError(e.what(), 2);
  }
  ApplyParameters(p);
}

void PrepareRun() {
  Sim.AreaBitmap = std::make_unique<platform::Bitmap>();
  Startup.BaseName = graf::Kern.ProgramName;  // the executable's name without folder and extension
  graf::InitPalette();
  TitleShown = true;
  TitleFile = TitleFileName();
  if (!DrawTitleScreen() && !std::exchange(TitleWarned, true)) {
    platform::ReportWarning(platform::Arg(
        platform::Tr("Startup",
                     "Die Titeldatei %1 kann nicht gelesen werden: %2. Der Titel bleibt leer."),
        {QuotedFileName(TitleFile), OpenFailureReason(TitleFile)}));
  }
  Sim.LoopPoints.assign(LoopCapacity, mathe::TVector{});
  if (HasParameterFile()) {
    ReadParameterFile();
  } else {
    graf::AskChar(platform::TrScreen("Startup", ModePrompt), Startup.ModeAnswer);
    DefaultSet(ModeSetAnswer(Startup.ModeAnswer), Sim.MoonMode, Sim.EccentricityText, Sim.TiltText,
               Sim.PoleAnomalyText);
  }
}

void RedrawTitleScreen() {
  const std::string status = graf::Kern.StatusText;
  graf::ClearScreen();
  graf::Kern.StatusText = status;
  DrawTitleScreen();
}

void StartSimulation() {
  if (!platform::DisplayActive()) return;
  PrepareRun();
  if (!HasParameterFile()) {
    AskEccentricity();
    graf::AskReal(platform::TrScreen("Startup", TiltPrompt), Sim.TiltText, Sim.AxisTilt);
    graf::AskReal(platform::TrScreen("Startup", PolePrompt), Sim.PoleAnomalyText,
                  Sim.PoleAwayAnomaly);
    AskLoop();
  }
  Sim.DrawLoop = Startup.LoopAnswer == 'J' || Startup.LoopAnswer == 'j';
  InitSimulation();
  TitleShown = false;
  // Started, stepping or running, paced and sub-stepped as the command line
  // says, then the additions' start settings, then its direction of time.
  Control.Aborted = false;
  const ScriptedStart start =
      view::BeginViewRun(Control.WaitForKey, Control.Paused, Sim.FrameDelay);
  if (start.Steps >= 0) Sim.StepsPerFrame = static_cast<std::int32_t>(start.Steps);
  view::HookBeginRun(view::ViewId::Simulation, start);
  Sim.Direction = start.Backwards ? -1 : 1;
}

}  // namespace sim
