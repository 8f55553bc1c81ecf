// SPDX-License-Identifier: GPL-3.0-or-later
// What every view's run stands on: the start of a run, the pause, the
// steering keys all views share, the process's snapshot numbers and the
// front of every tick. A view keeps its own pace, direction and mode and
// passes them in.
#pragma once

#include <cstdint>
#include <string>

#include "script/ScriptedRun.h"
#include "view/KeyTable.h"

namespace view {

// ---- The run ---------------------------------------------------------------------

// The hint the start, the pause's end and Esc leave in Kern.CommandHint.
extern const char* const RunningHint;

// A run begins in a view, with the view's own mode and pace: started, step
// by step unless the command line runs it, not paused, at the command
// line's pace if it gives one, the running hint. Returns what the command line asks.
sim::ScriptedStart BeginViewRun(bool& waitForKey, bool& paused, std::int32_t& frameDelay);
// The pause's start and end: the flag and the hint the pause leaves.
void SetPaused(bool& paused, bool on);

// The colours of every view's screen: the palette, near-white White, texts on black.
void InitScreenColours();

// ---- The steering keys -------------------------------------------------------------

// The steps of speed and step size: doubled unless the result would not fit
// a 32-bit signed integer, halved down to 2.
void Double(std::int32_t& value);
void Halve(std::int32_t& value);

// What the commands all views take act on: the view's own pace, direction
// (of time in the real-Moon view) and mode, and the screen its snapshots save.
struct SharedControls {
  std::int32_t& FrameDelay;  // wait per frame or running step [ms]
  std::int32_t& Direction;   // +1 or -1
  bool& WaitForKey;          // one frame or step per key
  bool& Paused;
  const std::string& BaseName;  // prefix of the snapshot files
  std::int32_t MaxX, MaxY;      // the snapshot's rectangle, both corners in [pixels]
};
// Speed (the arrow keys: the wait halved down to 2 ms or doubled while it
// fits), direction, stepping or running, pause, snapshot. False for any other key.
bool ExecuteSharedKey(std::int32_t key, const SharedControls& c);

// ---- Snapshot numbers ---------------------------------------------------------------

// The process's running number, whichever view saves: from the first one
// free for baseName, so earlier pictures in the folder keep their numbers.
void ResetSnapshotNumber(const std::string& baseName);
std::int32_t SnapshotNumber();  // of the next snapshot

// ---- The tick ----------------------------------------------------------------------

// The front of a view's tick, in the order every view keeps.
struct TickFront {
  bool (*Running)();  // started and not abandoned; until then each tick calls StartProc
  bool (*Held)();     // the tick belongs to the view (a frame under way, a question open)
  bool& Paused;
  bool GoOnAfterPause;  // the key that ends the pause leaves the rest of the tick to run
};
// The start procedure until the view runs; nothing while it is held or a
// picture lies over it (the next key takes the picture away); a waiting key
// ends the pause and is discarded. True when the tick goes on to the view's
// keys and steps.
bool BeginTick(const TickFront& f);

// A key the view's tick takes from the queue, with its kind in the view's table.
struct ViewKey {
  std::int32_t Code = 0;  // 0: none was waiting
  KeyKind Kind = KeyKind::Any;
  bool Taken = false;  // a picture over the view or another view in its place took it: no step
};
// The oldest key of the queue; one of kind Over goes to the view's hooks first.
ViewKey NextViewKey(ViewId view);

}  // namespace view
