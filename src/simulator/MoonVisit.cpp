// Between the simulation and the real Moon.
#include "simulator/MoonVisit.h"

#include <string>

#include "ephem/Time.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "platform/Application.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "simulator/Control.h"
#include "simulator/MoonInstant.h"
#include "simulator/MoonView.h"
#include "simulator/Options.h"
#include "simulator/ScriptedRun.h"
#include "simulator/Simulation.h"
#include "simulator/Startup.h"
#include "simulator/Views.h"

namespace sim {

MoonVisitState MoonVisit;

namespace {

const char* const InstantPrompt = LIBRATION_TR_NOOP(
    "MoonVisit",
    " Datum und Zeit (etwa 22.12.2026 20:00 als Ortszeit, 2026-12-22T19:00 in UTC) = ");

}  // namespace

void OpenMoonViewNow() {
  CancelFrame();
  Control.LayoutPending = false;
  Control.DiscShown = false;
  MoonVisit.FromSimulation = true;
  EnterMoonView();
  ShowMoonViewAt(ephem::Now());
}

bool LeaveMoonView() {
  if (!MoonVisit.FromSimulation) return false;
  MoonVisit.FromSimulation = false;
  graf::Kern.StartProc = StartSimulation;
  graf::Kern.StepProc = StepSimulation;
  graf::Kern.ResizeProc = ScreenResized;
  // As Esc in the simulation: the next tick starts a new run from the title.
  Control.Aborted = true;
  Control.Paused = false;
  Sim.RedrawAll = true;
  graf::Kern.CommandHint = "Abbruch";
  graf::ClearScreen();
  return true;
}

void AskMoonInstant() {
  std::string answer = ephem::FormatInstant(MoonView.At);
  std::string prompt = platform::TrScreen("MoonVisit", InstantPrompt);
  MoonVisit.Asking = true;
  for (;;) {
    graf::AskString(prompt, answer);
    if (answer.empty()) break;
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
