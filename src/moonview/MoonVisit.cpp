// SPDX-License-Identifier: GPL-3.0-or-later
// Between the simulation and the real Moon.
#include "moonview/MoonVisit.h"

#include <string>

#include "ephem/Time.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "moonview/MoonView.h"
#include "options/MoonInstant.h"
#include "options/Options.h"
#include "platform/Application.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "script/ScriptedRun.h"
#include "simulator/Control.h"
#include "simulator/Simulation.h"

namespace sim {

MoonVisitState MoonVisit;

namespace {

const char* const InstantPrompt = LIBRATION_TR_NOOP(
    "MoonVisit",
    " Datum und Zeit (etwa 22.12.2026 20:00 als Ortszeit, 2026-12-22T19:00 in UTC) = ");

}  // namespace

void OpenMoonViewNow() {
  LeaveRun();
  MoonVisit.FromSimulation = true;
  EnterMoonView();
  // In step mode whatever the command line says: running on, an hour a
  // frame, "now" would be a day ahead within seconds.
  ShowMoonViewAt(ephem::Now(), Sim.FrameDelay, true);  // at the simulation's pace
}

bool LeaveMoonView() {
  if (!MoonVisit.FromSimulation) return false;
  MoonVisit.FromSimulation = false;
  ResumeRun();
  return true;
}

void AskMoonInstant() {
  std::string answer = ephem::FormatInstant(MoonView.At);
  std::string prompt = platform::TrScreen("MoonVisit", InstantPrompt);
  MoonVisit.Asking = true;
  for (;;) {
    if (!graf::AskStringOrCancel(prompt, answer) || answer.empty()) break;
    try {
      SetMoonInstant(ParseMoonInstant(platform::Cp1252ToUtf8(answer)));
      break;
    } catch (const UsageError& e) {
      // The reason, which names the forms, stands in the question's place.
      platform::Beep();
      prompt = platform::Utf8ToCp1252(e.what());
    }
  }
  MoonVisit.Asking = false;
  DrawMoonScreen();
  FrameShown();
}

}  // namespace sim
