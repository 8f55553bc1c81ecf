// The application object over QApplication.
#include "platform/Application.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <iostream>

#include "platform/FrameRecorder.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/Translate.h"
#include "platform/Window.h"

namespace platform {

namespace {
QApplication* application = nullptr;  // lives as long as the process
}

void InitApplication(int& argc, char** argv) {
  SetCommandLine(argc, argv);
  if (application == nullptr) application = new QApplication(argc, argv);
}

namespace {

// Lets the recorder write its last frames; a frame it could not write makes
// the status 1.
int AfterRecording(int status) {
  const std::string failure = FinishRecording();
  if (failure.empty()) return status;
  std::cerr << Tr("Recording", "Fehler: ") << Cp1252ToUtf8(failure) << std::endl;
  return status == 0 ? 1 : status;
}

}  // namespace

int RunEventLoop() {
  return AfterRecording(QApplication::exec());
}

void Halt(int status) {
  status = AfterRecording(status);
  // Every file is written to a temporary and renamed at its end, so nothing
  // is left half-written; only the standard streams need flushing.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}

void ReportError(const std::string& message) {
  std::cerr << Tr("Application", "Fehler: ") << Cp1252ToUtf8(message) << std::endl;
  // The timer goes on under the box: an error of those ticks goes to
  // standard error only, instead of stacking boxes.
  static bool boxShown = false;
  if (!DisplayWindowExists() || boxShown) return;
  boxShown = true;
  FlushDisplay();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(Tr("Application", "Fehler")),
                  QString::fromStdString(Cp1252ToUtf8(message)), QMessageBox::Ok, DisplayWidget());
  box.exec();
  boxShown = false;
  ActivateDisplay();
}

void ProcessEvents() {
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}

}  // namespace platform
