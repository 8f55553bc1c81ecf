// The application object: event loop, halting, and the default report of
// errors that escape an event handler.
#pragma once

#include <string>

namespace platform {

void InitApplication(int& argc, char** argv);  // before any window; keeps argc and argv
int RunEventLoop();                            // until the main window closes
[[noreturn]] void Halt(int status);            // end the process at once, orderly
void ReportError(const std::string& message);  // message box and standard error
void ProcessEvents();                          // tests: deliver pending events once

}  // namespace platform
