// SPDX-License-Identifier: GPL-3.0-or-later
// The application object over QApplication.
#include "platform/Application.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAccessible>
#include <QApplication>
#include <QEventLoop>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMessageBox>
#include <QTimer>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <system_error>
#include <thread>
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

// No descriptor can be opened, or the limit of open files is too small for
// the libraries a display needs (Qt keeps a dozen open).
bool OutOfDescriptors() {
  constexpr rlim_t kFewest = 32;
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < kFewest) return true;
  const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return false;
  }
  return errno == EMFILE || errno == ENFILE;
}

// Fewer than `wanted` descriptors can still be opened.
bool FewerDescriptorsThan(int wanted) {
  std::vector<int> opened;
  while (static_cast<int>(opened.size()) < wanted) {
    const int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (fd < 0) break;
    opened.push_back(fd);
  }
  for (const int fd : opened) ::close(fd);
  return static_cast<int>(opened.size()) < wanted;
}

// Under a cap of the address space, a mapping of `bytes` cannot be had.
bool AddressSpaceShort(std::size_t bytes) {
  rlimit limit{};
  if (::getrlimit(RLIMIT_AS, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) return false;
  void* probe = ::mmap(nullptr, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (probe == MAP_FAILED) return true;
  ::munmap(probe, bytes);
  return false;
}

constexpr std::size_t kDisplayLibraries = std::size_t(64) << 20;  // about what Qt's xcb loads
// What a display's window, its dialog and their plugins take after the
// start: with less, Qt's icon loader was seen to crash on a plugin it
// could not map.
constexpr std::size_t kDisplayHeadroom = std::size_t(32) << 20;

const char* const NoDisplayForDescriptors = QT_TRANSLATE_NOOP(
    "Application",
    "libration: Keine grafische Anzeige erreichbar: Die Grenze der offenen Dateien "
    "ist erreicht, es ist kein Dateideskriptor mehr frei (ulimit -n).");

void StartMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtFatalMsg) {
    const std::string line =
        OutOfDescriptors() ? Tr("Application", NoDisplayForDescriptors)
        : AddressSpaceShort(kDisplayLibraries)
            ? Tr("Application",
                 "libration: Keine grafische Anzeige erreichbar: Es ist nicht genug Speicher "
                 "frei, um sie zu öffnen (ulimit -v).")
            : Tr("Application",
                 "libration: Keine grafische Anzeige erreichbar (kein X-Display oder kein "
                 "Qt-Plattform-Plugin); nur die Werkzeuge wie --table laufen ohne sie.");
    std::cerr << line << std::endl;
    std::_Exit(1);
  }
  startMessages.push_back({type, {context.category ? context.category : "", text}});
}

// Qt's messages while the program runs. Qt's X11 plugin ends the process
// with exit() when its connection breaks (the X server ended, or another
// client killed ours): the program ends orderly instead, with the frames
// being recorded written whole.
void RunMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QLatin1String("The X11 connection broke"))) {
    std::cerr << Tr("Application",
                    "Fehler: Die Verbindung zur grafischen Anzeige ist abgebrochen (der X-Server "
                    "wurde beendet oder hat das Programm getrennt).")
              << std::endl;
    Halt(1);
  }
  outerHandler(type, context, text);
}

// A font configuration without fonts draws every text as boxes.
void WarnWithoutFonts() {
  // Its families are only the generic names, and they resolve to no face.
  const QFontInfo fixed(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  if (!QFontDatabase::families().isEmpty() && !fixed.family().isEmpty()) return;
  ReportWarning(
      Tr("Application",
         "Es wurde keine Schrift gefunden; alle Texte erscheinen als Kästchen. Bitte "
         "die Schriften und fontconfig prüfen (zum Beispiel das Paket fonts-dejavu-core)."));
}

// Qt's accessibility bridge starts a D-Bus thread with the first window and
// waits for it for ever where the thread cannot start (under a cap of the
// address space): the bridge is started here, right after a thread of the
// same kind was seen to start, whose stack the next thread reuses.
void StartAccessibility() {
  try {
    std::thread([] {}).join();
  } catch (const std::system_error&) {
    HaltOutOfMemory();
  }
  QAccessible::isActive();
}

// Too few descriptors end the start with the program's line before the
// libraries underneath abort or hang on them (measured with Qt's xcb
// platform: 7 free ones work, 4 and 5 hang, fewer abort in GLib); a tool
// off the screen needs 2, and names no display.
void RequireDescriptors(bool display) {
  if (!FewerDescriptorsThan(display ? 7 : 2)) return;
  std::cerr << (display ? Tr("Application", NoDisplayForDescriptors)
                        : Tr("Application",
                             "libration: Die Grenze der offenen Dateien ist erreicht, es ist "
                             "kein Dateideskriptor mehr frei (ulimit -n)."))
            << std::endl;
  std::_Exit(1);
}

// A platform of Qt's that shows nothing on a screen.
bool OffTheScreen() {
  const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
  return platform.startsWith("offscreen") || platform.startsWith("minimal");
}

void StartApplication(int& argc, char** argv, bool tool) {
  SetCommandLine(argc, argv);
  if (application != nullptr) return;
  const bool display = !tool && !OffTheScreen();
  RequireDescriptors(display);
  outerHandler = qInstallMessageHandler(StartMessage);
  application = new QApplication(argc, argv);
  qInstallMessageHandler(RunMessage);
  StartAccessibility();
  if (display && AddressSpaceShort(kDisplayHeadroom)) HaltOutOfMemory();
  for (const auto& [type, message] : startMessages)
    outerHandler(type, QMessageLogContext(nullptr, 0, nullptr, message.first.c_str()),
                 message.second);
  startMessages.clear();
  WarnWithoutFonts();
}

}  // namespace

void InitApplication(int& argc, char** argv) {
  StartApplication(argc, argv, false);
}

void InitOffscreenApplication(int& argc, char** argv) {
  // Text needs a GUI application even off the screen; a tool shows no
  // window, so it never needs a display either.
  if (QCoreApplication::instance() == nullptr) qputenv("QT_QPA_PLATFORM", "offscreen");
  StartApplication(argc, argv, true);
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
  // Once: a second thread that halts meanwhile waits for the first to end
  // the process.
  static std::atomic<bool> halting{false};
  if (halting.exchange(true))
    for (;;) std::this_thread::sleep_for(std::chrono::hours(1));
  status = AfterRecording(status);
  // Every file gets its name only once it is whole, so nothing is left
  // half-written; only the standard streams need flushing.
  std::cout.flush();
  std::cerr.flush();
  std::fflush(nullptr);
  std::_Exit(status);
}

namespace {
bool boxesShownOffscreen = false;

// A message box on a platform that shows no window waits for an answer
// nobody can give.
bool BoxesSeen() {
  const QString platform = QGuiApplication::platformName();
  return boxesShownOffscreen || (platform != "offscreen" && platform != "minimal");
}
}  // namespace

void ShowBoxesOffscreen(bool show) {
  boxesShownOffscreen = show;
}

void ReportError(const std::string& message) {
  std::cerr << Tr("Application", "Fehler: ") << message << std::endl;
  // The timer goes on under the box: an error of those ticks goes to
  // standard error only, instead of stacking boxes.
  static bool boxShown = false;
  if (!DisplayWindowExists() || boxShown || !BoxesSeen()) return;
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

void HaltOutOfMemory() {
  std::cerr << Tr("Application", "Fehler: ") << OutOfMemoryText() << std::endl;
  Halt(1);
}

std::string OutOfMemoryText() {
  return Tr("Application", "Es ist nicht genug Speicher frei; das Programm endet.");
}

void EndOnUncaughtOutOfMemory() {
  // Qt's graphics modules are built without exceptions: memory that runs
  // out inside them cannot be caught on its way, only here, at its end.
  std::set_terminate([] {
    try {
      if (const std::exception_ptr e = std::current_exception()) std::rethrow_exception(e);
    } catch (const std::bad_alloc&) {
      std::string line = "Fehler: Es ist nicht genug Speicher frei; das Programm endet.\n";
      try {
        line = Tr("Application", "Fehler: ") + OutOfMemoryText() + "\n";
      } catch (...) {  // the German line stands
      }
      std::fflush(nullptr);
      [[maybe_unused]] const ssize_t n = ::write(2, line.data(), line.size());
      std::_Exit(1);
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
