// SPDX-License-Identifier: GPL-3.0-or-later
// The application object: event loop, halting, and the default report of
// errors that escape an event handler.
#pragma once

#include <string>

namespace platform {

// Before any window; keeps argc and argv. Without a display (or a platform
// plugin) it says so in one line on standard error and ends with status 1.
void InitApplication(int& argc, char** argv);
void InitOffscreenApplication(int& argc, char** argv);  // a tool that draws without a display
int RunEventLoop();                                     // until the main window closes
[[noreturn]] void Halt(int status);                     // end the process at once, orderly
// Standard error, and a message box where someone can see one (not on Qt's
// offscreen and minimal platforms); UTF-8.
void ReportError(const std::string& message);
// For tests that answer the boxes themselves: boxes on the offscreen platform too.
void ShowBoxesOffscreen(bool show);
void ReportWarning(
    const std::string& message);  // one line on standard error, UTF-8; the run goes on
// An error that ends the program: standard error, the message box while
// the display window exists, then Halt(status).
[[noreturn]] void HaltWithError(const std::string& message, int status);
// Memory ran out: one line on standard error, then Halt(1).
[[noreturn]] void HaltOutOfMemory();
std::string OutOfMemoryText();  // that line's text, without "Fehler: "
// Memory that runs out where no handler can catch it (inside Qt) ends the
// program with the same line and status 1 instead of an abort. Once, in main.
void EndOnUncaughtOutOfMemory();
void Beep();                      // the system's bell: an answer is refused
int BeepsSounded();               // bells so far in this process
void RunEventLoopFor(double ms);  // benchmarks: the event loop for about ms, then back

}  // namespace platform
