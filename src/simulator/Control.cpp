// SPDX-License-Identifier: GPL-3.0-or-later
// The control loop and its key commands.
#include "simulator/Control.h"

#include <algorithm>
#include <limits>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Rounding.h"
#include "graphics/Shapes.h"
#include "overlay/Overlay.h"
#include "script/ScriptedRun.h"
#include "simulator/Disc.h"
#include "simulator/Simulation.h"
#include "simulator/Snapshot.h"
#include "simulator/Startup.h"
#include "simulator/Views.h"

namespace sim {

ControlState Control;
RunAdditions Additions;
const char* const RunningHint = " \"p\": Pause, \"Esc\": Abbruch";

namespace {

// Doubles value unless the result would not fit a 32-bit signed integer.
void Double(std::int32_t& value) {
  if (value <= std::numeric_limits<std::int32_t>::max() / 2) value *= 2;
}

void Halve(std::int32_t& value) {
  if (value > 2) value /= 2;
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

void DrawPanels() {
  if (Additions.DrawPanels) Additions.DrawPanels();
}

void Execute(std::int32_t key) {
  if (ExecuteSharedKey(key, {Sim.FrameDelay, Sim.Direction, Control.WaitForKey, Control.Paused,
                             Startup.BaseName, Sim.MaxX, Sim.MaxY}))
    return;
  if (Additions.Command && Additions.Command(key)) {
    Sim.RedrawAll = true;
    return;
  }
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

bool ExecuteSharedKey(std::int32_t key, const SharedControls& c) {
  switch (key) {
    case KeyUp:
      Halve(c.FrameDelay);
      return true;
    case KeyDown:
      Double(c.FrameDelay);
      return true;
    case KeyPlus:
      c.Direction = 1;
      return true;
    case KeyMinus:
      c.Direction = -c.Direction;
      return true;
    case KeyRunToggle:
      c.WaitForKey = !c.WaitForKey;
      return true;
    case KeyPause:
      SetPaused(c.Paused, true);
      return true;
    case KeySnapshot:
      // The running number is the process's, whichever view saves.
      SaveSnapshot(c.BaseName, SnapshotExtension(), Control.SnapshotNumber, c.MaxX, c.MaxY);
      return true;
    default:
      return false;
  }
}

void SetPaused(bool& paused, bool on) {
  paused = on;
  graf::Kern.CommandHint = on ? "Pausenanfang" : RunningHint;
}

void PauseOn() {
  SetPaused(Control.Paused, true);
}

void PauseOff() {
  SetPaused(Control.Paused, false);
}

void LeaveRun() {
  CancelFrame();
  Control.LayoutPending = false;
  Control.DiscShown = false;
}

void ResumeRun() {
  graf::Kern.StartProc = StartSimulation;
  graf::Kern.StepProc = StepSimulation;
  graf::Kern.ResizeProc = ScreenResized;
  graf::Kern.CommandHint = Control.Paused ? "Pausenanfang" : RunningHint;
  graf::ClearScreen();
  ScreenResized();
  FrameShown();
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
  DrawPanels();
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
      DrawPanels();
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
  // A picture over the screen (over the disc too, which stays until the
  // next key), or another view in the simulation's place.
  if (Additions.TakeKey && Additions.TakeKey(Control.LastKey)) {
    Control.LastKey = 0;
    return;
  }
  Control.DiscShown = false;
  Execute(Control.LastKey);
  if (!Control.Aborted && Control.LastKey != KeyDisc) {
    AdvanceOrbit();
    if (!Frame.Pending) DrawPanels();  // the disc view lies over the panels
  }
  if (!Control.Aborted && !Frame.Pending) FrameShown();  // an orbit frame or the disc
  Control.LastKey = 0;
}

}  // namespace sim
