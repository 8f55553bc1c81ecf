// SPDX-License-Identifier: GPL-3.0-or-later
// Recording of the display's frames as numbered PNG files (frame000001.png,
// frame000002.png, ...) in one folder. Each frame is copied at once and
// encoded on worker threads behind a short queue, so a run goes on while
// the last frames are written; a run faster than the encoding waits for
// it. Every file is written whole (a temporary renamed into place) or not
// at all, and never over an existing file: a folder that already holds a
// first frame is refused. A folder or frame that cannot be written ends
// the program with status 1 and a German line on standard error, after
// every earlier frame was written whole.
#pragma once

#include <string>

#include "platform/Canvas.h"

namespace platform {

void StartRecording(const std::string& folder);  // a file name; created where it is missing
bool Recording();
void RecordFrame(const Canvas& canvas);  // the next number; waits while the queue is full
// Waits until every queued frame is written; "" or the German reason a frame
// was not written (UTF-8). Halt and the end of the event loop call it.
std::string FinishRecording();

}  // namespace platform
