// The display window over a QWidget that shows an off-screen image.
#include "platform/Window.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#if defined(__linux__)
#include <sys/mman.h>
#endif
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "platform/Application.h"
#include "platform/KeyDelivery.h"
#include "platform/Runtime.h"
#include "platform/Text.h"
#include "platform/Translate.h"

namespace platform {

namespace {

ShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton) {
  ShiftState s = 0;
  if (mods & Qt::ShiftModifier) s |= ShiftKey;
  if (mods & Qt::AltModifier) s |= AltKey;
  if (mods & Qt::ControlModifier) s |= CtrlKey;
  if (buttons & Qt::LeftButton) s |= LeftButton;
  if (buttons & Qt::RightButton) s |= RightButton;
  if (buttons & Qt::MiddleButton) s |= MiddleButton;
  return s;
}

// The virtual key of a Qt key, 0 for keys the system does not look at.
int VirtualKeyOf(int key) {
  switch (key) {
    case Qt::Key_PageUp:
      return vk::PageUp;
    case Qt::Key_PageDown:
      return vk::PageDown;
    case Qt::Key_End:
      return vk::End;
    case Qt::Key_Home:
      return vk::Home;
    case Qt::Key_Left:
      return vk::Left;
    case Qt::Key_Up:
      return vk::Up;
    case Qt::Key_Right:
      return vk::Right;
    case Qt::Key_Down:
      return vk::Down;
    case Qt::Key_Insert:
      return vk::Insert;
    case Qt::Key_Delete:
      return vk::Delete;
    default:
      break;
  }
  if (key >= Qt::Key_F1 && key <= Qt::Key_F12) return vk::F1 + (key - Qt::Key_F1);
  if (key >= Qt::Key_A && key <= Qt::Key_Z) return 'A' + (key - Qt::Key_A);
  return 0;
}

// A canvas or window buffer of that size could not be had.
[[noreturn]] void HaltWithoutCanvas(QSize size) {
  HaltWithError(Arg(Tr("Window",
                       "Die Zeichenfläche von %1 × %2 Bildpunkten lässt sich nicht "
                       "anlegen: nicht genug Speicher."),
                    {std::to_string(size.width()), std::to_string(size.height())}),
                1);
}

class MouseSurface;

// Copies n pixels with stores that go past the cache where the processor
// has them; FinishCopiesPast orders them before anything after it.
void CopyPixelsPast(QRgb* to, const QRgb* from, int n) {
#if defined(__SSE2__)
  int i = 0;
  for (; i < n && reinterpret_cast<std::uintptr_t>(to + i) % 16 != 0; ++i) to[i] = from[i];
  for (; i + 4 <= n; i += 4)
    _mm_stream_si128(reinterpret_cast<__m128i*>(to + i),
                     _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i)));
  for (; i < n; ++i) to[i] = from[i];
#else
  std::memcpy(to, from, std::size_t(n) * sizeof(QRgb));
#endif
}

void FinishCopiesPast() {
#if defined(__SSE2__)
  _mm_sfence();
#endif
}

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

class DisplayForm : public QWidget {
 public:
  explicit DisplayForm(const WindowHandlers& handlers);

  WindowHandlers handlers;
  QImage image;
  std::unique_ptr<Canvas> canvas;
  QTimer timer;

  // What was drawn reaches the window system at most once per display
  // refresh, as one update of everything changed since the last.
  QRegion unpresented;
  double lastPresentMs = -1e300;
  QTimer presentTimer;  // presents what a tick left once the refresh has passed

  void Collect() {
    for (const DirtyRect& d : canvas->TakeDirtyAreas())
      unpresented += QRect(d.left, d.top, d.right - d.left, d.bottom - d.top);
  }

  void Flush() {
    Collect();
    presentTimer.stop();
    if (unpresented.isEmpty()) return;
    lastPresentMs = MonotonicMs();
    update(unpresented);
    unpresented = QRegion();
  }

  // The canvas gathers the changes of the frames in between itself: they are
  // collected only when presented, not on every tick.
  void FlushAtRefresh() {
    if ((unpresented.isEmpty() && !canvas->HasChanges()) || presentTimer.isActive()) return;
    const double next = lastPresentMs + RefreshPeriodMs();
    const double now = MonotonicMs();
    if (now >= next)
      Flush();
    else
      presentTimer.start(static_cast<int>(std::ceil(next - now)));
  }

  double RefreshPeriodMs() const {
    constexpr double kAssumedRate = 60;  // Hz, where the screen reports none
    const QScreen* s = screen();
    const double rate = s != nullptr && s->refreshRate() > 1 ? s->refreshRate() : kAssumedRate;
    return 1000 / rate;
  }

  // A delayed tick comes at once when the user does something.
  void WakeTimer() {
    if (timer.interval() > 1) timer.start(1);
  }

  void Tick() {
    if (timer.interval() > 1) timer.setInterval(1);
    Guarded([&] {
      if (handlers.onTimer) handlers.onTimer();
    });
    FlushAtRefresh();
  }

  void MouseMoved(QMouseEvent* e) {
    WakeTimer();
    Guarded([&] {
      if (handlers.onMouseMove)
        handlers.onMouseMove(ShiftOf(e->modifiers(), e->buttons()), e->position().toPoint().x(),
                             e->position().toPoint().y());
    });
    Flush();
  }

  void MouseButtonEvent(QMouseEvent* e) {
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

 protected:
  void paintEvent(QPaintEvent* e) override {
    Guarded([&] {
      if (handlers.onPaint) handlers.onPaint();
    });
    QPainter p(this);
    if (!p.isActive()) HaltWithoutCanvas(size());  // the window system's buffer is missing
    if (CopyIntoBackingStore(p, e->region())) return;
    // In bands of a few rows: Qt spreads a taller copy over worker threads,
    // and waking them for every update costs more than the copy.
    constexpr int kBandRows = 64;
    for (const QRect& r : e->region())
      for (int y = r.top(); y <= r.bottom(); y += kBandRows) {
        const QRect band(r.left(), y, r.width(), std::min(kBandRows, r.bottom() + 1 - y));
        p.drawImage(band, image, band);
      }
  }

  // Where the painter paints into the window system's buffer, an image of
  // our pixel layout at our scale, the changed rows are copied straight into
  // it, past the cache: the window system reads them, we never do, and the
  // rows, far apart in memory, would each cost a read of memory they
  // overwrite. False for any other target (a grab, a scaled or shared
  // buffer, another layout), which the painter serves.
  bool CopyIntoBackingStore(QPainter& p, const QRegion& region) {
    QBackingStore* store = backingStore();
    QPaintDevice* device = p.paintEngine() != nullptr ? p.paintEngine()->paintDevice() : nullptr;
    if (store == nullptr || device == nullptr || device != store->paintDevice() ||
        device->devType() != QInternal::Image || !p.deviceTransform().isIdentity())
      return false;
    QImage& target = *static_cast<QImage*>(device);
    const QImage::Format f = target.format();
    if ((f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 &&
         f != QImage::Format_ARGB32_Premultiplied) ||
        target.devicePixelRatio() != 1 || !target.isDetached())
      return false;
    const QRect bounds = image.rect() & target.rect();
    uchar* const to = target.bits();
    const uchar* const from = image.constBits();
    for (const QRect& r : region) {
      const QRect c = r & bounds;
      for (int y = c.top(); y <= c.bottom(); ++y)
        CopyPixelsPast(reinterpret_cast<QRgb*>(to + y * target.bytesPerLine()) + c.left(),
                       reinterpret_cast<const QRgb*>(from + y * image.bytesPerLine()) + c.left(),
                       c.width());
    }
    FinishCopiesPast();
    return true;
  }

  void keyPressEvent(QKeyEvent* e) override {
    WakeTimer();
    const std::string typed = e->text().left(1).toStdString();
    KeyPressed key;
    key.virtualKey = VirtualKeyOf(e->key());
    key.shift = ShiftOf(e->modifiers());
    key.letter = e->key() >= Qt::Key_A && e->key() <= Qt::Key_Z ? e->key() - Qt::Key_A : -1;
    key.backtab = e->key() == Qt::Key_Backtab;
    key.typed = typed;
    DeliverKey(handlers, key);
    Flush();
  }

  void mousePressEvent(QMouseEvent* e) override { MouseButtonEvent(e); }
  void mouseMoveEvent(QMouseEvent* e) override { MouseMoved(e); }

  // A window's canvas follows its client size, but never below the smallest
  // layout, which a window system may not enforce (the window then shows
  // the canvas's top left); the full-screen canvas keeps the screen's.
  void resizeEvent(QResizeEvent*) override {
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
  void closeEvent(QCloseEvent* e) override {
    e->accept();
    Halt(0);
  }
};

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

QWidget* DisplayWidget() {
  return form;
}

void StopTicks() {
  if (form != nullptr) form->timer.stop();
}

}  // namespace platform
