// The control loop and its key commands.
#include "simulator/Control.h"

#include <algorithm>
#include <limits>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Rounding.h"
#include "graphics/Shapes.h"
#include "simulator/ChartOverlay.h"
#include "simulator/Disc.h"
#include "simulator/KeyTable.h"
#include "simulator/LiveDisc.h"
#include "simulator/MoonVisit.h"
#include "simulator/Overlay.h"
#include "simulator/ScriptedRun.h"
#include "simulator/Simulation.h"
#include "simulator/Snapshot.h"
#include "simulator/Startup.h"
#include "simulator/Views.h"

namespace sim {

ControlState Control;
const char* const RunningHint = " \"p\": Pause, \"Esc\": Abbruch";

namespace {

// Doubles value unless the result would not fit a 32-bit signed integer.
void Double(std::int32_t& value) {
  if (value <= std::numeric_limits<std::int32_t>::max() / 2) value *= 2;
}

void Halve(std::int32_t& value) {
  if (value > 2) value /= 2;
}

void TakeSnapshot() {
  SaveSnapshot(Startup.BaseName, SnapshotExtension(), Control.SnapshotNumber);
}

void ShowDisc() {
  Sim.RedrawAll = true;
  graf::SetPenColor(graf::Kern.Red);
  graf::DrawArc(Sim.DiscX, Sim.DiscY, Sim.DiscScale / 3, 0, 360);
  DrawDisc(Sim.DiscX, Sim.DiscY, graf::RoundToInt(Sim.ApparentRadius / 3));
  Control.DiscShown = true;
}

void Abort() {
  CancelFrame();
  Control.LayoutPending = false;
  Control.Aborted = true;
  Sim.RedrawAll = true;
  graf::Kern.CommandHint = "Abbruch";
  graf::ClearScreen();
}

// Shows the picture a key lays over the screen; false for any other key.
bool OverlayForKey(std::int32_t key) {
  switch (key) {
    case KeyF1:
      ShowOverlay(DrawKeyTable);
      return true;
    case KeyF2:
      ShowOverlay(DrawChartOverlay);
      return true;
    default:
      return false;
  }
}

void Execute(std::int32_t key) {
  if (ExecuteSharedKey(key, Sim.Direction)) return;
  switch (key) {
    case KeyPageUp:
      Double(Sim.StepsPerFrame);
      break;
    case KeyPageDown:
      Halve(Sim.StepsPerFrame);
      break;
    case KeyEsc:
      Abort();
      break;
    case KeyDisc:
      ShowDisc();
      break;
    case KeyF4:
      ToggleLiveDisc();
      break;
    default:
      break;
  }
}

// Takes an Esc out of the key queue with every key before it: those were
// meant for the run it ends.
bool TakeEscape() {
  auto& keys = graf::Fenster.KeyBuffer;
  const auto esc = std::find(keys.begin(), keys.end(), KeyEsc);
  if (esc == keys.end()) return false;
  keys.erase(keys.begin(), esc + 1);
  return true;
}

}  // namespace

void Faster() {
  Halve(Sim.FrameDelay);
}

void Slower() {
  Double(Sim.FrameDelay);
}

bool ExecuteSharedKey(std::int32_t key, std::int32_t& direction) {
  switch (key) {
    case KeyUp:
      Faster();
      return true;
    case KeyDown:
      Slower();
      return true;
    case KeyPlus:
      direction = 1;
      return true;
    case KeyMinus:
      direction = -direction;
      return true;
    case KeyRunToggle:
      Control.WaitForKey = !Control.WaitForKey;
      return true;
    case KeyPause:
      PauseOn();
      return true;
    case KeySnapshot:
      TakeSnapshot();
      return true;
    default:
      return false;
  }
}

void PauseOn() {
  Control.Paused = true;
  graf::Kern.CommandHint = "Pausenanfang";
}

void PauseOff() {
  Control.Paused = false;
  graf::Kern.CommandHint = RunningHint;
}

void ScreenResized() {
  Control.LayoutPending = false;
  if (Startup.TitleShown) {
    RedrawTitleScreen();
    return;
  }
  if (!graf::Fenster.Started || Control.Aborted) return;  // the start lays out for itself
  // Sub-steps already drew in the old layout; the rest of the frame does too.
  if (Frame.Pending && Frame.StepsDone > 0) {
    Control.LayoutPending = true;
    return;
  }
  LayOut(graf::ScreenMaxX(), graf::ScreenMaxY(), graf::Kern.CharHeight);
  RedrawFrame();
  DrawLiveDisc();
  if (Control.DiscShown) ShowDisc();
  RedrawOverlay();
}

void StepSimulation() {
  if (!graf::Fenster.Started || Control.Aborted) graf::Kern.StartProc();
  if (Control.Aborted || !graf::Fenster.Started) return;
  if (Frame.Pending) {
    // Other keys wait for the frame's end; Esc ends it at once.
    if (TakeEscape()) {
      Abort();
    } else if (ContinueFrame()) {
      if (Control.LayoutPending) ScreenResized();
      DrawLiveDisc();
      FrameShown();
    }
    return;
  }
  if (OverlayTakesKey()) return;
  if (graf::KeyWaiting() && Control.Paused) {
    PauseOff();
    graf::NextKey();
  }
  if (Control.Paused) return;
  const bool redrawPending = Sim.RedrawAll && !Control.DiscShown;
  if (!redrawPending && (Control.WaitForKey || Control.DiscShown) && !graf::KeyWaiting()) return;
  Control.LastKey = graf::NextKey();
  if (OverlayForKey(Control.LastKey)) {  // over the disc too, which stays until the next key
    Control.LastKey = 0;
    return;
  }
  if (Control.LastKey == KeyF3) {  // the simulation's screen gives way to the real Moon's
    Control.LastKey = 0;
    OpenMoonViewNow();
    return;
  }
  Control.DiscShown = false;
  Execute(Control.LastKey);
  if (!Control.Aborted && Control.LastKey != KeyDisc) {
    AdvanceOrbit();
    if (!Frame.Pending) DrawLiveDisc();  // the disc view's lies over the panel
  }
  if (!Control.Aborted && !Frame.Pending) FrameShown();  // an orbit frame or the disc
  Control.LastKey = 0;
}

}  // namespace sim
