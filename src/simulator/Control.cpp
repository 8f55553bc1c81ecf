// SPDX-License-Identifier: GPL-3.0-or-later
// The control loop and its key commands.
#include "simulator/Control.h"

#include <algorithm>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Rounding.h"
#include "graphics/Shapes.h"
#include "overlay/Overlay.h"
#include "script/ScriptedRun.h"
#include "simulator/Disc.h"
#include "simulator/Simulation.h"
#include "simulator/Startup.h"
#include "simulator/Views.h"
#include "simulator/internal/FrameSteps.h"
#include "simulator/internal/ModelSteps.h"
#include "simulator/internal/TitleScreen.h"
#include "view/KeyCodes.h"
#include "view/ViewHooks.h"
#include "view/ViewRun.h"

namespace sim {

ControlState Control;

namespace {

void ShowDisc() {
  Sim.RedrawAll = true;
  graf::SetPenColor(graf::Kern.Red);
  graf::DrawArc(Sim.DiscX, Sim.DiscY, Sim.DiscScale / 3, 0, 360);
  DrawDisc(Sim.DiscX, Sim.DiscY, graf::RoundToInt(Sim.ApparentRadius / 3));
  Control.DiscShown = true;
}

void Abort() {
  CancelFrame();
  LayoutPending = false;
  Control.Aborted = true;
  Sim.RedrawAll = true;
  graf::Kern.CommandHint = "Abbruch";
  graf::ClearScreen();
}

void DrawPanels() {
  view::HookDrawPanels(view::ViewId::Simulation);
}

// A key of the table's kind: the steering keys, the simulation's own or an
// addition's command; any other key is no command.
void Execute(std::int32_t key, view::KeyKind kind) {
  if (kind == view::KeyKind::Addition) {
    if (view::HookCommand(view::ViewId::Simulation, key)) Sim.RedrawAll = true;
    return;
  }
  if (kind != view::KeyKind::Command) return;
  if (view::ExecuteSharedKey(key, {Sim.FrameDelay, Sim.Direction, Control.WaitForKey,
                                   Control.Paused, Startup.BaseName, Sim.MaxX, Sim.MaxY}))
    return;
  switch (key) {
    case view::KeyPageUp:
      view::Double(Sim.StepsPerFrame);
      break;
    case view::KeyPageDown:
      view::Halve(Sim.StepsPerFrame);
      break;
    case view::KeyEsc:
      Abort();
      break;
    case view::KeyDisc:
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
  const auto esc = std::find(keys.begin(), keys.end(), view::KeyEsc);
  if (esc == keys.end()) return false;
  keys.erase(keys.begin(), esc + 1);
  return true;
}

// The window took a new size: the title screen or the run's screen is laid
// out and drawn anew (at the end of a frame whose sub-steps are under way).
void ScreenResized() {
  LayoutPending = false;
  if (TitleShown) {
    RedrawTitleScreen();
    return;
  }
  if (!graf::Fenster.Started || Control.Aborted) return;  // the start lays out for itself
  // Sub-steps already drew in the old layout; the rest of the frame does too.
  if (Frame.Pending && Frame.StepsDone > 0) {
    LayoutPending = true;
    return;
  }
  LayOut(graf::ScreenMaxX(), graf::ScreenMaxY(), graf::Kern.CharHeight);
  RedrawFrame();
  DrawPanels();
  if (Control.DiscShown) ShowDisc();
  RedrawOverlay();
}

bool Running() {
  return graf::Fenster.Started && !Control.Aborted;
}

// A frame whose sub-steps are under way goes on; other keys wait for its
// end, Esc ends it at once.
bool FramePending() {
  if (!Frame.Pending) return false;
  if (TakeEscape()) {
    Abort();
  } else if (ContinueFrame()) {
    if (LayoutPending) ScreenResized();
    DrawPanels();
    FrameShown();
  }
  return true;
}

// The simulation's screen gave way to another view: the frame's plan ends,
// and nothing of the disc view or a layout is pending when it comes back.
void LeftForAnotherView() {
  CancelFrame();
  LayoutPending = false;
  Control.DiscShown = false;
}

}  // namespace

void PauseOn() {
  view::SetPaused(Control.Paused, true);
}

void PauseOff() {
  view::SetPaused(Control.Paused, false);
}

void StepSimulation() {
  graf::Kern.ResizeProc = ScreenResized;
  if (!view::BeginTick({Running, FramePending, Control.Paused, true})) return;
  const bool redrawPending = Sim.RedrawAll && !Control.DiscShown;
  if (!redrawPending && (Control.WaitForKey || Control.DiscShown) && !graf::KeyWaiting()) return;
  const view::ViewKey key = view::NextViewKey(view::ViewId::Simulation);
  Control.LastKey = key.Code;
  // A picture over the screen (over the disc too, which stays until the
  // next key), or another view in the simulation's place.
  if (key.Taken) {
    if (graf::Kern.ResizeProc != ScreenResized) LeftForAnotherView();  // its procedures went
    Control.LastKey = 0;
    return;
  }
  Control.DiscShown = false;
  Execute(Control.LastKey, key.Kind);
  if (!Control.Aborted && Control.LastKey != view::KeyDisc) {
    AdvanceOrbit();
    if (!Frame.Pending) DrawPanels();  // the disc view lies over the panels
  }
  if (!Control.Aborted && !Frame.Pending) FrameShown();  // an orbit frame or the disc
  Control.LastKey = 0;
}

}  // namespace sim
