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
void ReportError(const std::string& message);           // message box and standard error; UTF-8
void ReportWarning(
    const std::string& message);  // one line on standard error, UTF-8; the run goes on
// An error that ends the program: standard error, the message box while
// the display window exists, then Halt(status).
[[noreturn]] void HaltWithError(const std::string& message, int status);
void Beep();                      // the system's bell: an answer is refused
int BeepsSounded();               // bells so far in this process
void RunEventLoopFor(double ms);  // benchmarks: the event loop for about ms, then back

}  // namespace platform
