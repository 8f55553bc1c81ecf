// The control loop: the step procedure the display window calls on every
// timer tick. It starts a run when needed, handles the pause, waits for a
// key where the mode asks for one, carries out at most one key command and
// lets the orbit advance by one frame.
#pragma once

#include <cstdint>

#include "graphics/KernGraf.h"

namespace sim {

struct ControlState {
  bool Aborted = false;             // the run was abandoned; the next tick starts a new one
  bool Paused = false;              // no frame until a key is pressed
  bool WaitForKey = false;          // one frame per key (on) or per tick (off)
  bool DiscShown = false;           // the disc view stays until a key is pressed
  std::int32_t SnapshotNumber = 0;  // number of the next snapshot file
  std::int32_t LastKey = 0;         // key code handled in the current tick
  bool LayoutPending = false;       // resized amid a frame's sub-steps: laid out at its end
};

extern ControlState Control;

// The keys of the commands, the simulation's and the real Moon's view's.
using graf::KeyDown;
using graf::KeyEsc;
using graf::KeyF1;
using graf::KeyF2;
using graf::KeyPageDown;
using graf::KeyPageUp;
using graf::KeyUp;
enum : std::int32_t {
  KeyPlus = '+',
  KeyMinus = '-',
  KeyRunToggle = 'e',
  KeyPause = 'p',
  KeySnapshot = 's',
  KeyDisc = 'z',
  KeyF3 = graf::KeyF1 + 2,  // from the simulation to the real Moon of now
  KeyF4 = graf::KeyF1 + 3,  // the live disc on or off
  KeyAskInstant = 't',      // the real-Moon view's question for the instant
};

void StepSimulation();
void ScreenResized();  // the screen laid out and drawn anew for the window's new size
void PauseOn();
void PauseOff();
// The arrow keys: the wait per frame halved (down to 2 ms) or doubled (while it fits).
void Faster();
void Slower();
// The commands both the simulation and the real-Moon view take: speed,
// direction (of time there), stepping or running, pause, snapshot. False for
// any other key.
bool ExecuteSharedKey(std::int32_t key, std::int32_t& direction);

// The hint the start, the pause and Esc leave in Kern.CommandHint.
extern const char* const RunningHint;

}  // namespace sim
