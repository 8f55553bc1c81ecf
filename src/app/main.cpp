// SPDX-License-Identifier: GPL-3.0-or-later
// libration: an animated teaching simulation of libration.
#include "app/Program.h"
#include "platform/Application.h"
#include "platform/Runtime.h"

int main(int argc, char** argv) {
  platform::OpenClosedStandardStreams();
  platform::EndOnUncaughtOutOfMemory();
  return sim::RunProgram(argc, argv);
}
