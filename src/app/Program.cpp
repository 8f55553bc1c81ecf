// SPDX-License-Identifier: GPL-3.0-or-later
// The program entry.
#include "app/Program.h"

#include <cstdint>
#include <new>
#include <string>

#include "app/ViewControls.h"
#include "app/ViewKeys.h"
#include "chartoverlay/ChartOverlay.h"
#include "graphics/Eingabe.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "keytable/KeyTable.h"
#include "livedisc/LiveDisc.h"
#include "moonmap/MoonMap.h"
#include "moonview/MoonScreenFacts.h"
#include "moonview/MoonView.h"
#include "moonview/MoonVisit.h"
#include "options/Options.h"
#include "overlay/Overlay.h"
#include "platform/Application.h"
#include "platform/PageLink.h"
#include "platform/Runtime.h"
#include "platform/ScreenFacts.h"
#include "script/ScriptedRun.h"
#include "simulator/Control.h"
#include "simulator/Simulation.h"
#include "simulator/Startup.h"
#include "startat/StartAt.h"
#include "tools/CommandLine.h"
#include "view/KeyCodes.h"
#include "view/ViewHooks.h"
#include "view/ViewRun.h"
#include "viewlink/ViewLink.h"

namespace sim {

namespace {

// The keys the additions take in the simulation: the key table and the
// charts over the screen, the real Moon of now in its place.
bool SimulationKey(std::int32_t key) {
  switch (key) {
    case view::KeyF1:
      ShowOverlay(DrawSimulationKeyTable);
      return true;
    case view::KeyF2:
      ShowOverlay(DrawChartOverlay, SaveChartOverlay);
      return true;
    case view::KeyF3:
      view::LeaveView(StartSimulation, StepSimulation);
      OpenMoonViewNow(Sim.FrameDelay, view::ResumeLeftView);  // at the simulation's pace
      return true;
    default:
      return false;
  }
}

// The same pictures over the real-Moon view.
bool MoonViewKey(std::int32_t key) {
  if (key != view::KeyF1 && key != view::KeyF2) return false;
  if (key == view::KeyF1)
    ShowOverlay(DrawMoonKeyTable);
  else
    ShowOverlay(DrawMoonChartOverlay, SaveMoonChartOverlay);
  return true;
}

// A run begins: the live disc as the command line says, then its start's position.
void BeginAdditions(const ScriptedStart& start) {
  BeginLiveDisc(start);
  BeginAtPosition(start);
}

}  // namespace

void StartModules() {
  const std::string executable = platform::ExecutablePath();
  graf::StartKernel(executable);
  graf::StartFenster(executable);
}

void EnterProgram() {
  ResetSimulator();
  ResetOverlay();
  ShowLiveDisc(false);
  ResetMoonVisit();
  // The base name PrepareRun gives the snapshots; earlier pictures in the
  // folder keep their numbers.
  view::ResetSnapshotNumber(graf::Kern.ProgramName);
  PrepareDisplay();
  graf::CreateGrundfenster();
  graf::CreateEingabeDialog();
  graf::InitGraphics(false, false, "Courier", 10, 0);
  LoadMoonMap();
  view::ResetViewHooks();
  view::RegisterViewHooks(view::ViewId::Simulation, {SimulationKeys, SimulationKey, LiveDiscCommand,
                                                     BeginAdditions, DrawLiveDisc});
  view::RegisterViewHooks(view::ViewId::MoonView, {[] { return MoonKeys(); }, MoonViewKey});
  platform::SetLinkSource(ViewLinkArguments);
  platform::SetScreenFactsSource(MoonScreenFacts);
  graf::Kern.StartProc = StartSimulation;
  graf::Kern.StepProc = StepSimulation;  // which makes its resize procedure the window's
  graf::Kern.ResizeProc = nullptr;
  graf::Kern.AfterStepProc = AnnounceActiveView;
  ResetAnnouncedView();
  if (Options.Run == Tool::MoonView) EnterMoonView();
}

int StartCommandLine(int argc, char** argv) {
  OptionsState options;
  if (const int status = ReadCommandLine(argc, argv, options); status >= 0) return status;
  Options = options;  // the program's options: read once, here
  return RunCommandLineTool(argc, argv, Options);
}

int RunProgram(int argc, char** argv) {
  // Memory that runs out ends the program with one line, here at its edge
  // or in the event handlers; every file is written whole or not at all.
  try {
    // The tools run without a window, so they work where no display is.
    if (const int status = StartCommandLine(argc, argv); status >= 0) return status;
    platform::InitApplication(argc, argv);
    StartModules();
    EnterProgram();
  } catch (const std::bad_alloc&) {
    platform::HaltOutOfMemory();
  }
  return platform::RunEventLoop();
}

}  // namespace sim
