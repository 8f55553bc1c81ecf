// The application object over QApplication.
#include "platform/Application.h"

#include <QApplication>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <utility>
#include <vector>

#include "platform/FrameRecorder.h"
#include "platform/Runtime.h"
#include "platform/Translate.h"
#include "platform/Window.h"

namespace platform {

namespace {

QApplication* application = nullptr;  // lives as long as the process

// Qt's messages while the application object is made. Qt ends a start
// without a display with lines of its own and an abort; the program says so
// in one German line instead, and passes the lines of a good start on.
QtMessageHandler outerHandler = nullptr;
std::vector<std::pair<QtMsgType, std::pair<std::string, QString>>> startMessages;

void StartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    std::cerr << Tr("Application",
                    "libration: Keine grafische Anzeige erreichbar (kein X-Display oder kein "
                    "Qt-Plattform-Plugin); nur die Werkzeuge wie --table laufen ohne sie.")
              << std::endl;
    std::_Exit(1);
  }
  startMessages.push_back({type, {context.category ? context.category : "", text}});
}

}  // namespace

void InitApplication(int& argc, char** argv) {
  SetCommandLine(argc, argv);
  if (application != nullptr) return;
  outerHandler = qInstallMessageHandler(StartMessage);
  application = new QApplication(argc, argv);
  qInstallMessageHandler(outerHandler);
  for (const auto& [type, message] : startMessages)
    outerHandler(type, QMessageLogContext(nullptr, 0, nullptr, message.first.c_str()),
                 message.second);
  startMessages.clear();
}

void InitOffscreenApplication(int& argc, char** argv) {
  // Text needs a GUI application even off the screen; a tool shows no
  // window, so it never needs a display either.
  if (QCoreApplication::instance() == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  InitApplication(argc, argv);
}

namespace {

// Lets the recorder write its last frames; a frame it could not write makes
// the status 1.
int AfterRecording(int status) {
  const std::string failure = FinishRecording();
  if (failure.empty()) return status;
  std::cerr << Tr("Recording", "Fehler: ") << failure << std::endl;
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
  std::cerr << Tr("Application", "Fehler: ") << message << std::endl;
  // The timer goes on under the box: an error of those ticks goes to
  // standard error only, instead of stacking boxes.
  static bool boxShown = false;
  if (!DisplayWindowExists() || boxShown) return;
  boxShown = true;
  FlushDisplay();
  QMessageBox box(QMessageBox::Critical, QString::fromStdString(Tr("Application", "Fehler")),
                  QString::fromStdString(message), QMessageBox::Ok, DisplayWidget());
  box.exec();
  boxShown = false;
  ActivateDisplay();
}

void ReportWarning(const std::string& message) {
  std::cerr << Tr("Application", "Warnung: ") << message << std::endl;
}

void HaltWithError(const std::string& message, int status) {
  StopTicks();  // no tick may run the failed step again under the box
  ReportError(message);
  Halt(status);
}

namespace {
int beeps = 0;
}

void Beep() {
  ++beeps;
  QApplication::beep();
}

int BeepsSounded() {
  return beeps;
}

void RunEventLoopFor(double ms) {
  QEventLoop loop;
  QTimer::singleShot(static_cast<int>(std::ceil(ms)), Qt::PreciseTimer, &loop, &QEventLoop::quit);
  loop.exec();
}

}  // namespace platform
