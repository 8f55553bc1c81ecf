// SPDX-License-Identifier: GPL-3.0-or-later
// In the browser every frame shown is counted for the page
// (window.libration.frames), for tests and scripts; there is no folder to
// record into.
#include "platform/FrameRecorder.h"

#include <emscripten.h>

EM_JS(void, JsFrameShown, (), { Module.page.frameShown(); });

namespace platform {

void StartRecording(const std::string&) {}

bool Recording() {
  return true;
}

void RecordFrame(const Canvas&) {
  JsFrameShown();
}

std::string FinishRecording() {
  return {};
}

}  // namespace platform
