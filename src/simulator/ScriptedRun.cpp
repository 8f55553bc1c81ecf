// Runs prepared on the command line.
#include "simulator/ScriptedRun.h"

#include "graphics/KernGraf.h"
#include "platform/Application.h"
#include "platform/FrameRecorder.h"
#include "platform/Window.h"
#include "simulator/Control.h"
#include "simulator/LiveDisc.h"
#include "simulator/Options.h"
#include "simulator/Simulation.h"

namespace sim {

ScriptState Script;

void PrepareDisplay() {
  Script = ScriptState{};
  if (Options.Windowed)
    platform::SetWindowedDisplay(Options.WindowWidth, Options.WindowHeight);
  else
    platform::SetWindowedDisplay(0, 0);
  if (!Options.RecordDir.empty()) platform::StartRecording(Options.RecordDir);
}

void StartScriptedRun() {
  // Every run of the program, also one after Esc, starts as the options say.
  if (Options.StartRunning) Control.WaitForKey = false;
  LiveDisc.Shown = Options.Disc;
  if (Options.Pace >= 0) Sim.FrameDelay = Options.Pace;
  if (Options.Steps >= 0) Sim.StepsPerFrame = static_cast<std::int32_t>(Options.Steps);
  if (Options.Frames == 0) platform::Halt(0);
}

void FrameShown() {
  if (platform::Recording()) platform::RecordFrame(*graf::Kern.DrawCanvas);
  ++Script.FramesShown;
  if (Options.Frames >= 0 && Script.FramesShown >= Options.Frames) platform::Halt(0);
}

}  // namespace sim
