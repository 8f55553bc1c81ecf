// SPDX-License-Identifier: GPL-3.0-or-later
// The real Moon's step procedure: its keys and its running steps.
#include "ephem/Moon.h"
#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "graphics/Pace.h"
#include "moonview/MoonReadouts.h"
#include "moonview/MoonSteps.h"
#include "moonview/MoonView.h"
#include "moonview/MoonVisit.h"
#include "moonview/PlaceQuestion.h"
#include "platform/Application.h"
#include "platform/Window.h"
#include "script/ScriptedRun.h"
#include "view/KeyCodes.h"
#include "view/ViewRun.h"

namespace sim {

namespace {

// One step of the instant, kept within the range the ephemeris is checked over.
void StepInstant() {
  const ephem::Instant next = ephem::AddDays(
      MoonView.At, static_cast<double>(MoonView.Direction * MoonView.StepHours / 24));
  if (ephem::InCheckedRange(next)) SetMoonInstant(next);
}

void Execute(std::int32_t key) {
  MoonViewState& v = MoonView;
  if (view::ExecuteSharedKey(
          key, {v.FrameDelay, v.Direction, v.WaitForKey, v.Paused, v.BaseName, v.MaxX, v.MaxY}))
    return;
  switch (key) {
    case view::KeyPageUp:
      v.StepHours = LargerMoonStep(v.StepHours);
      break;
    case view::KeyPageDown:
      v.StepHours = SmallerMoonStep(v.StepHours);
      break;
    case view::KeyEsc:
      platform::Halt(0);
    default:
      break;
  }
}

// The screen is drawn anew only when the instant moved (not at the end of
// the range the ephemeris is checked over).
void ShowStep() {
  const ephem::Instant before = MoonView.At;
  StepInstant();
  if (MoonView.At == before)
    RedrawMoonStepLine();
  else
    DrawMoonScreen();
  FrameShown();
}

bool Started() {
  return graf::Fenster.Started;
}

}  // namespace

void StepMoonView() {
  MoonViewState& v = MoonView;
  if (!view::BeginTick({Started, MoonQuestionOpen, v.Paused, false})) return;
  if (graf::KeyWaiting()) {
    const bool stepping = v.WaitForKey;
    const view::ViewKey taken = view::NextViewKey(view::ViewId::MoonView);
    const std::int32_t key = taken.Code;
    if (taken.Taken) return;  // the key table or the charts over the view; no step
    if (taken.Kind == view::KeyKind::Command) {
      if (key == view::KeyEsc && LeaveMoonView()) return;  // back to the simulation as it was
      if (key == view::KeyAskInstant) {
        AskMoonInstant();
        return;
      }
      // The place and the picture's turn change the screen, not the instant.
      if (key == view::KeyPlace || (key == view::KeyZenith && MoonView.HasPlace)) {
        if (key == view::KeyPlace)
          AskMoonPlace();
        else
          MoonView.ZenithUp = !MoonView.ZenithUp;
        DrawMoonScreen();
        FrameShown();
        return;
      }
      Execute(key);
    }
    // Step by step every key is a step but those that change the step;
    // running, the keys only steer.
    if (stepping && key != view::KeyPageUp && key != view::KeyPageDown) {
      ShowStep();
      return;
    }
    RedrawMoonStepLine();
  }
  if (v.WaitForKey || v.Paused) return;
  const double now = graf::Pace.Now();
  if (v.Planned && now < v.DueAt) {
    platform::DelayNextTick(v.DueAt - now);  // no ticks to no purpose meanwhile; a key wakes it
    return;
  }
  v.DueAt = graf::PlanFrame(v.DueAt, v.Planned, now, v.FrameDelay);
  v.Planned = true;
  ShowStep();
}

}  // namespace sim
