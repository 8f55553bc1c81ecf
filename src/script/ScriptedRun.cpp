// SPDX-License-Identifier: GPL-3.0-or-later
// Runs prepared on the command line.
#include "script/ScriptedRun.h"

#include "graphics/KernGraf.h"
#include "options/Options.h"
#include "platform/Application.h"
#include "platform/FrameRecorder.h"
#include "platform/Window.h"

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

ScriptedStart StartScriptedRun() {
  if (Options.Frames == 0) platform::Halt(0);
  return {Options.StartRunning, Options.Pace,      Options.Steps,  Options.Disc,
          Options.StartPaused,  Options.StartReversed, Options.StartAt};
}

void FrameShown() {
  if (platform::Recording()) platform::RecordFrame(*graf::Kern.DrawCanvas);
  ++Script.FramesShown;
  if (Options.Frames >= 0 && Script.FramesShown >= Options.Frames) platform::Halt(0);
}

}  // namespace sim
