// SPDX-License-Identifier: GPL-3.0-or-later
// Runs prepared on the command line.
#include "script/ScriptedRun.h"

#include "graphics/KernGraf.h"
#include "options/Options.h"
#include "platform/Application.h"
#include "platform/FrameRecorder.h"
#include "platform/TextScale.h"
#include "platform/Window.h"

namespace sim {

namespace {

std::int64_t Frames = 0;  // frames of the animation since the program started

}  // namespace

void PrepareDisplay() {
  Frames = 0;
  platform::SetTextScale(Options.Zoom);
  if (Options.Windowed)
    platform::SetWindowedDisplay(Options.WindowWidth, Options.WindowHeight);
  else
    platform::SetWindowedDisplay(0, 0);
  if (!Options.RecordDir.empty()) platform::StartRecording(Options.RecordDir);
}

ScriptedStart StartScriptedRun() {
  if (Options.Frames == 0) platform::Halt(0);
  return {Options.StartRunning, Options.Pace,          Options.Steps,  Options.Disc,
          Options.StartPaused,  Options.StartReversed, Options.StartAt};
}

void FrameShown() {
  if (platform::Recording()) platform::RecordFrame(*graf::Kern.DrawCanvas);
  ++Frames;
  if (Options.Frames >= 0 && Frames >= Options.Frames) platform::Halt(0);
}

std::int64_t FramesShown() {
  return Frames;
}

}  // namespace sim
