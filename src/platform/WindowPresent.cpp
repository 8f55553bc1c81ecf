// SPDX-License-Identifier: GPL-3.0-or-later
// Presenting the display window's canvas: the changes of the frames are
// gathered and reach the window system at most once per display refresh,
// and the changed rows are copied into the window system's buffer, or drawn
// by the painter where that buffer is not ours to write.
#include <QBackingStore>
#include <QImage>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QScreen>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform-portable/KeyDelivery.h"
#include "platform/DisplayForm.h"
#include "platform/Runtime.h"

namespace platform {

namespace {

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

}  // namespace

void DisplayForm::Collect() {
  for (const DirtyRect& d : canvas->TakeDirtyAreas())
    unpresented += QRect(d.left, d.top, d.right - d.left, d.bottom - d.top);
}

void DisplayForm::Flush() {
  Collect();
  presentTimer.stop();
  if (unpresented.isEmpty()) return;
  lastPresentMs = MonotonicMs();
  update(unpresented);
  unpresented = QRegion();
}

// The canvas gathers the changes of the frames in between itself: they are
// collected only when presented, not on every tick.
void DisplayForm::FlushAtRefresh() {
  if ((unpresented.isEmpty() && !canvas->HasChanges()) || presentTimer.isActive()) return;
  const double next = lastPresentMs + RefreshPeriodMs();
  const double now = MonotonicMs();
  if (now >= next)
    Flush();
  else
    presentTimer.start(static_cast<int>(std::ceil(next - now)));
}

double DisplayForm::RefreshPeriodMs() const {
  constexpr double kAssumedRate = 60;  // Hz, where the screen reports none
  const QScreen* s = screen();
  const double rate = s != nullptr && s->refreshRate() > 1 ? s->refreshRate() : kAssumedRate;
  return 1000 / rate;
}

void DisplayForm::paintEvent(QPaintEvent* e) {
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
bool DisplayForm::CopyIntoBackingStore(QPainter& p, const QRegion& region) {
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

}  // namespace platform
