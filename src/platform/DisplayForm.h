// SPDX-License-Identifier: GPL-3.0-or-later
// The display window's widget, shared by the files of the window module:
// the module's interface and the window's events (Window.cpp), presenting
// what was drawn (WindowPresent.cpp) and key translation (WindowKeys.cpp).
// Private to the platform layer.
#pragma once

#include <QImage>
#include <QRegion>
#include <QSize>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Window.h"

class QCloseEvent;
class QKeyEvent;
class QMouseEvent;
class QPaintEvent;
class QPainter;
class QResizeEvent;

namespace platform {

// The modifier keys and mouse buttons of an event (WindowKeys.cpp).
ShiftState ShiftOf(Qt::KeyboardModifiers mods, Qt::MouseButtons buttons = Qt::NoButton);

// A canvas or window buffer of that size could not be had.
[[noreturn]] void HaltWithoutCanvas(QSize size);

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

  // Presenting (WindowPresent.cpp)
  void Collect();
  void Flush();
  void FlushAtRefresh();
  double RefreshPeriodMs() const;

  // Ticks and the mouse (Window.cpp)
  void WakeTimer();
  void Tick();
  void MouseMoved(QMouseEvent* e);
  void MouseButtonEvent(QMouseEvent* e);

 protected:
  void paintEvent(QPaintEvent* e) override;  // WindowPresent.cpp
  bool CopyIntoBackingStore(QPainter& p, const QRegion& region);

  void keyPressEvent(QKeyEvent* e) override;  // WindowKeys.cpp

  void mousePressEvent(QMouseEvent* e) override { MouseButtonEvent(e); }
  void mouseMoveEvent(QMouseEvent* e) override { MouseMoved(e); }
  void resizeEvent(QResizeEvent*) override;
  void closeEvent(QCloseEvent* e) override;
};

}  // namespace platform
