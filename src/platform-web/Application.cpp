// SPDX-License-Identifier: GPL-3.0-or-later
// The application in the browser: the event loop is a loop of turns that
// yields to the browser between them; ending shows the page's end line and
// leaves the picture.
#include "platform/Application.h"

#include <emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "platform-web/Display.h"
#include "platform/FrameRecorder.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "platform/Window.h"

EM_JS(void, JsStarted, (), { Module.page.started(); });
EM_JS(void, JsEnded, (int status), { Module.page.ended(status); });
EM_JS(void, JsShowError, (const char* utf8), { Module.page.showError(UTF8ToString(utf8)); });
EM_JS(void, JsBeep, (), { Module.page.beep(); });

// The page's own texts in the run's language: 0 the end line, 1 the same
// with a status, 2 the way to start again. UTF-8, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* libration_page_text(int which, int status) {
  using platform::Arg;
  using platform::Tr;
  static std::string text;
  text = which == 0 ? Tr("Page", "libration ist beendet.")
         : which == 1
             ? Arg(Tr("Page", "libration ist beendet (Status %1)."), {std::to_string(status)})
             : Tr("Page", "Neu starten");
  return text.c_str();
}

// A text of the catalogue in the run's language, for the page's own
// controls (window.libration.tr). UTF-8, valid until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char* libration_page_tr(const char* context,
                                                              const char* source) {
  static std::string text;
  text = platform::Tr(context, source);
  return text.c_str();
}

namespace {

// The texts the page's script asks for through libration_page_tr, here
// where the catalogue's tools find them.
[[maybe_unused]] const char* const PageTexts[] = {
    LIBRATION_TR_NOOP("Page", "Bedienleiste"),
    LIBRATION_TR_NOOP("Page", "Bedienleiste zeigen / verbergen"),
    LIBRATION_TR_NOOP("Page", "Schrift größer"),
    LIBRATION_TR_NOOP("Page", "Schrift kleiner"),
    LIBRATION_TR_NOOP("Page", "Projektor: große Schrift"),
};

}  // namespace

namespace platform {

void InitApplication(int& argc, char** argv) {
  SetCommandLine(argc, argv);
  JsStarted();
}

void InitOffscreenApplication(int& argc, char** argv) {
  InitApplication(argc, argv);
}

int RunEventLoop() {
  for (;;) {
    web::DisplayTurn();
    web::WaitForBrowser(web::NextTickAt());
  }
}

void Halt(int status) {
  const std::string failure = FinishRecording();
  if (!failure.empty() && status == 0) status = 1;
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  StopTicks();
  web::PresentNow();  // the last picture stays
  JsEnded(status);
  for (;;) emscripten_sleep(1 << 30);  // nothing runs any more; the page stays as it is
}

void ReportError(const std::string& message) {
  std::cerr << Tr("Application", "Fehler: ") << message << std::endl;
  JsShowError(message.c_str());
}

void ReportWarning(const std::string& message) {
  std::cerr << Tr("Application", "Warnung: ") << message << std::endl;
}

void HaltWithError(const std::string& message, int status) {
  StopTicks();
  ReportError(message);
  Halt(status);
}

void ShowBoxesOffscreen(bool) {}  // the page shows every message

void HaltOutOfMemory() {
  StopTicks();
  ReportError(OutOfMemoryText());
  Halt(1);
}

std::string OutOfMemoryText() {
  return Tr("Application", "Es ist nicht genug Speicher frei; das Programm endet.");
}

// Memory that runs out where nothing catches it ends with the same message
// on the page and status 1, not with the runtime's abort alone.
void EndOnUncaughtOutOfMemory() {
  std::set_terminate([] {
    try {
      if (const std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      JsShowError(OutOfMemoryText().c_str());
      JsEnded(1);
    } catch (...) {
    }
    std::abort();
  });
}

namespace {
int beeps = 0;
}

void Beep() {
  ++beeps;
  JsBeep();
}

int BeepsSounded() {
  return beeps;
}

void RunEventLoopFor(double ms) {
  const double end = MonotonicMs() + ms;
  while (MonotonicMs() < end) {
    web::DisplayTurn();
    web::WaitForBrowser(std::min(end, web::NextTickAt()));
  }
}

}  // namespace platform
