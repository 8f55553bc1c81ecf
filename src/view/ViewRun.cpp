// SPDX-License-Identifier: GPL-3.0-or-later
// The runtime the views share.
#include "view/ViewRun.h"

#include <limits>

#include "graphics/FensterGraf.h"
#include "graphics/KernGraf.h"
#include "overlay/Overlay.h"
#include "view/KeyCodes.h"
#include "view/Snapshot.h"
#include "view/ViewHooks.h"

namespace view {

const char* const RunningHint = " \"p\": Pause, \"Esc\": Abbruch";

namespace {

std::int32_t NextSnapshot = 1;  // number of the next snapshot file

}  // namespace

void Double(std::int32_t& value) {
  if (value <= std::numeric_limits<std::int32_t>::max() / 2) value *= 2;
}

void Halve(std::int32_t& value) {
  if (value > 2) value /= 2;
}

sim::ScriptedStart BeginViewRun(bool& waitForKey, bool& paused, std::int32_t& frameDelay) {
  graf::Fenster.Started = true;
  paused = false;
  // Every run of the program, also one after Esc, starts as the options say.
  const sim::ScriptedStart start = sim::StartScriptedRun();
  waitForKey = !start.Running;
  if (start.Pace >= 0) frameDelay = start.Pace;
  graf::Kern.CommandHint = RunningHint;
  return start;
}

void SetPaused(bool& paused, bool on) {
  paused = on;
  graf::Kern.CommandHint = on ? "Pausenanfang" : RunningHint;
}

void InitScreenColours() {
  graf::KernState& k = graf::Kern;
  k.ColorMode = true;
  graf::InitPalette();
  k.White = 255;                     // the last palette entry, near white, for every text and line
  graf::SetTextBackground(k.Black);  // every later text on a black box
}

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
      SaveSnapshot(c.BaseName, SnapshotExtension(), NextSnapshot, c.MaxX, c.MaxY);
      return true;
    default:
      return false;
  }
}

void ResetSnapshotNumber(const std::string& baseName) {
  NextSnapshot = FreeSnapshotNumber(baseName, SnapshotExtension());
}

std::int32_t SnapshotNumber() {
  return NextSnapshot;
}

bool BeginTick(const TickFront& f) {
  if (!f.Running()) graf::Kern.StartProc();
  if (!f.Running()) return false;
  if ((f.Held != nullptr && f.Held()) || sim::OverlayTakesKey()) return false;
  if (f.Paused && graf::KeyWaiting()) {
    SetPaused(f.Paused, false);
    graf::NextKey();  // ends the pause and is discarded
    if (!f.GoOnAfterPause) return false;
  }
  return !f.Paused;
}

ViewKey NextViewKey(ViewId view) {
  ViewKey k;
  k.Code = graf::NextKey();
  k.Kind = KindOf(HookedKeys(view), k.Code);
  k.Taken = k.Kind == KeyKind::Over && HookTakesKey(view, k.Code);
  return k;
}

}  // namespace view
