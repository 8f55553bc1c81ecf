// SPDX-License-Identifier: GPL-3.0-or-later
// The display window over a QWidget that shows an off-screen image: the
// module's interface, the window with its canvas, ticks and mouse. Presenting
// what was drawn is WindowPresent.cpp, key translation WindowKeys.cpp.
#include "platform/Window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCloseEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <utility>

#include "platform-portable/KeyDelivery.h"
#include "platform/Application.h"
#include "platform/DisplayForm.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/Translate.h"

namespace platform {

// On standard error only: a box needs the memory that ran out, and its
// event loop under a cap of the address space was seen to hang.
[[noreturn]] void HaltWithoutCanvas(QSize size) {
  StopTicks();
  std::cerr << Tr("Application", "Fehler: ")
            << Arg(Tr("Window",
                      "Die Zeichenfläche von %1 × %2 Bildpunkten lässt sich nicht "
                      "anlegen: nicht genug Speicher."),
                   {std::to_string(size.width()), std::to_string(size.height())})
            << std::endl;
  Halt(1);
}

namespace {

// The client size asked for a windowed display; none: full screen.
std::optional<QSize> windowedSize;

// The screen image in memory of its own, in huge pages where the system
// gives them: a frame touches rows far apart, each on a page of its own in
// small pages, and the misses of their address lookups cost more than the
// drawing.
QImage ScreenImage(QSize size) {
  constexpr std::size_t kHugePage = std::size_t(2) << 20;
  const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
  const std::size_t bytes =
      (std::size_t(bytesPerLine) * size.height() + kHugePage - 1) / kHugePage * kHugePage;
  void* memory = bytes > 0 ? std::aligned_alloc(kHugePage, bytes) : nullptr;
  if (memory == nullptr) return QImage(size, QImage::Format_RGB32);
#if defined(__linux__)
  madvise(memory, bytes, MADV_HUGEPAGE);
#endif
  return QImage(
      static_cast<uchar*>(memory), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
      [](void* m) { std::free(m); }, memory);
}

}  // namespace

// A delayed tick comes at once when the user does something.
void DisplayForm::WakeTimer() {
  if (timer.interval() > 1) timer.start(1);
}

void DisplayForm::Tick() {
  if (timer.interval() > 1) timer.setInterval(1);
  Guarded([&] {
    if (handlers.onTimer) handlers.onTimer();
  });
  FlushAtRefresh();
}

void DisplayForm::MouseMoved(QMouseEvent* e) {
  WakeTimer();
  Guarded([&] {
    if (handlers.onMouseMove)
      handlers.onMouseMove(ShiftOf(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                           e->position().toPoint().y());
  });
  Flush();
}

void DisplayForm::MouseButtonEvent(QMouseEvent* e) {
  WakeTimer();
  MouseButton b = MouseButton::Left;
  if (e->button() == Qt::RightButton) b = MouseButton::Right;
  if (e->button() == Qt::MiddleButton) b = MouseButton::Middle;
  Guarded([&] {
    if (handlers.onMouseDown)
      handlers.onMouseDown(b, ShiftOf(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                           e->position().toPoint().y());
  });
  Flush();
}

// A window's canvas follows its client size, but never below the smallest
// layout, which a window system may not enforce (the window then shows
// the canvas's top left); the full-screen canvas keeps the screen's.
void DisplayForm::resizeEvent(QResizeEvent*) {
  const QSize canvasSize = size().expandedTo(minimumSize());
  if (!windowedSize || canvasSize == image.size() || size().isEmpty()) return;
  QImage resized = ScreenImage(canvasSize);
  if (resized.isNull()) HaltWithoutCanvas(canvasSize);
  resized.fill(Qt::white);
  QPainter(&resized).drawImage(0, 0, image);
  canvas->ReplaceImage(std::move(resized));
  Guarded([&] {
    if (handlers.onResize) handlers.onResize();
  });
  Flush();
}

// Closing the window ends the program as Ctrl+C does.
void DisplayForm::closeEvent(QCloseEvent* e) {
  e->accept();
  Halt(0);
}

namespace {

// A transparent child that takes the mouse for the window: moves and button
// releases go to the window's handlers, in the surface's own coordinates.
class MouseSurface : public QWidget {
 public:
  MouseSurface(DisplayForm* form, const char* name, int top) : QWidget(form), form_(form) {
    setObjectName(name);
    setGeometry(0, top, 2680, 2280);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void mousePressEvent(QMouseEvent* e) override { e->accept(); }
  void mouseMoveEvent(QMouseEvent* e) override { form_->MouseMoved(e); }
  void mouseReleaseEvent(QMouseEvent* e) override { form_->MouseButtonEvent(e); }

 private:
  DisplayForm* form_;
};

}  // namespace

DisplayForm::DisplayForm(const WindowHandlers& h)
    : QWidget(nullptr, windowedSize ? Qt::Window : Qt::Window | Qt::FramelessWindowHint),
      handlers(h) {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  image = ScreenImage(windowedSize.value_or(screen.size()));
  if (image.isNull()) HaltWithoutCanvas(windowedSize.value_or(screen.size()));
  image.fill(Qt::white);
  canvas = std::make_unique<Canvas>(&image);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setCursor(Qt::CrossCursor);
  setFocusPolicy(Qt::StrongFocus);
  setMouseTracking(true);
  new MouseSurface(this, UpperMouseSurface, 0);
  new MouseSurface(this, LowerMouseSurface, 2280);
  if (windowedSize) {
    setMinimumSize(640, 480);  // the smallest screen the layout is made for
    // Centred on the screen where it fits; the window system may place it elsewhere.
    const QSize free = screen.size() - *windowedSize;
    setGeometry(QRect(
        screen.topLeft() + QPoint(std::max(free.width() / 2, 0), std::max(free.height() / 2, 0)),
        *windowedSize));
  } else {
    setGeometry(screen);
  }
  timer.setInterval(1);
  timer.setTimerType(Qt::PreciseTimer);  // a delayed tick is not to come late
  QObject::connect(&timer, &QTimer::timeout, [this] { Tick(); });
  presentTimer.setSingleShot(true);
  presentTimer.setTimerType(Qt::PreciseTimer);
  QObject::connect(&presentTimer, &QTimer::timeout, [this] { Flush(); });
}

namespace {

// Lives as long as the process; never destroyed by
// exit handlers, which run after Qt's platform plugin is gone.
DisplayForm* form = nullptr;

// Another X client that destroys the window (xdotool windowclose, xkill on
// the window) ends the program as closing it does; Qt would go on drawing
// into nothing.
class DestroyedWindowWatch : public QAbstractNativeEventFilter {
 public:
  bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) override {
    if (eventType != "xcb_generic_event_t" || form == nullptr || form->internalWinId() == 0)
      return false;
    // The head of an X DestroyNotify event, as the X protocol lays it out.
    struct DestroyNotify {
      std::uint8_t responseType, pad;
      std::uint16_t sequence;
      std::uint32_t event, window;
    };
    constexpr std::uint8_t kDestroyNotify = 17;
    const auto* e = static_cast<const DestroyNotify*>(message);
    if ((e->responseType & 0x7f) == kDestroyNotify && e->window == form->internalWinId()) Halt(0);
    return false;
  }
};

}  // namespace

void SetWindowedDisplay(int clientWidth, int clientHeight) {
  if (clientWidth > 0 && clientHeight > 0)
    windowedSize = QSize(clientWidth, clientHeight);
  else
    windowedSize.reset();
}

void CreateDisplayWindow(const WindowHandlers& handlers) {
  static DestroyedWindowWatch* watch = nullptr;
  if (watch == nullptr)
    QCoreApplication::instance()->installNativeEventFilter(watch = new DestroyedWindowWatch);
  delete form;
  form = new DisplayForm(handlers);
  form->timer.start();
  if (form->handlers.onCreate) form->handlers.onCreate();
  form->show();
  ActivateDisplay();
}

bool DisplayWindowExists() {
  return form != nullptr;
}

Canvas& DisplayCanvas() {
  return *form->canvas;
}
bool DisplayActive() {
  return form != nullptr && QApplication::activeWindow() == form;
}

void ActivateDisplay() {
  if (form == nullptr) return;
  // The offscreen platform cannot raise windows and says so on every call.
  if (QGuiApplication::platformName() != "offscreen") form->raise();
  form->activateWindow();
}

// A window's canvas size: its client size, or more where the window is
// smaller than the smallest layout.
int ClientWidth() {
  return windowedSize ? form->image.width() : form->width();
}
int ClientHeight() {
  return windowedSize ? form->image.height() : form->height();
}

Point ClientOrigin() {
  const QPoint p = form->mapToGlobal(QPoint(0, 0));
  return {p.x(), p.y()};
}

namespace {
// The title as last set, kept in Windows-1252: the timer compares it on
// every tick.
std::string displayTitle;
}  // namespace

const std::string& DisplayTitle() {
  return displayTitle;
}
void SetDisplayTitle(const std::string& title) {
  displayTitle = title;
  form->setWindowTitle(QString::fromStdString(Cp1252ToUtf8(title)));
}

Color WindowColor() {
  return MakeColor(255, 255, 255);
}

void FlushDisplay() {
  if (form != nullptr) form->Flush();
}

void DelayNextTick(double ms) {
  constexpr double kLongest = 1 << 30;  // fits the timer's int
  if (form == nullptr || !(ms >= 2)) return;
  form->timer.start(static_cast<int>(std::min(ms, kLongest)));
}

void AnnounceView(const std::string&, const std::string&, int) {}

QWidget* DisplayWidget() {
  return form;
}

void StopTicks() {
  if (form != nullptr) form->timer.stop();
}

}  // namespace platform
